#include "AppWalk.h"
#include "app/AppScene.h"
#include "frontend/desktop/OffscreenRenderer.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

// Two images of the app through its walk, one drawn whole at every frame that changed and one
// painted again only where the frame differed from the one before: they never differ by a byte.
TEST(SdlRenderBackendTest, DrawingOnlyTheChangesMakesTheWholeDrawsPictureThroughATestAndAClearing) {
    const testing_support::TemporaryDirectory root("soroban-damage");
    platform::FakeServices services;
    services.device.applicationDataPath = root.path();
    ApolicationData::ResetBasePathForTesting();
    desktop::OffscreenRenderer whole;
    desktop::OffscreenRenderer changes;
    ASSERT_TRUE(whole.ok()) << whole.error();
    ASSERT_TRUE(changes.ok()) << changes.error();

    platform::Scene scene;
    headless::HeadlessRunner runner(scene, whole.width(), whole.height());
    render::SceneRenderer renderer;
    render::DrawList list;
    render::DrawList drawn;
    long compared = 0;
    long partial = 0;
    long firstDiffering = -1;
    runner.afterFrame = [&] {
        renderer.Build(scene, list);
        if (list == drawn) {
            return;
        }
        drawn = list;
        whole.Draw(list);
        changes.DrawChanges(list);
        ++compared;
        partial += changes.lastDrawPartial() ? 1 : 0;
        if (firstDiffering < 0 && !changes.SamePixels(whole)) {
            firstDiffering = scene.frameCount();
        }
    };
    app::BuildAppScene(scene);
    whole.FitCamera(scene);
    runner.Step();
    testing_support::WalkThroughTheApp(runner, scene);
    ApolicationData::ResetBasePathForTesting();

    EXPECT_EQ(firstDiffering, -1) << "the first frame whose pictures differ";
    // The timer's seconds, the beads on the move and the marks of the results are painted alone;
    // the screens that open and close are drawn whole.
    EXPECT_GT(partial, 500);
    EXPECT_GT(compared - partial, 20);
}

} // namespace
