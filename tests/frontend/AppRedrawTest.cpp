#include "abacus/Soroban.h"
#include "app/AppScene.h"
#include "app/AppSceneFixture.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "platform/Scene.h"
#include "questions/AddSubQuestionsWindow.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

/// The whole app driven through its screens, with every frame looked at as the window draws it: the
/// list the renderer keeps up to date, by doing nothing, by making only what changed or by building
/// whole, must equal one built whole from the scene by a renderer of its own.
class AppRedrawTest : public testing_support::AppSceneFixture {
protected:
    AppRedrawTest() {
        runner.afterFrame = [this] { Watch(); };
        app::BuildAppScene(scene);
        runner.Step();
    }

    void Watch() {
        ++(renderer.Stale(scene) ? staleFrames : restFrames);
        const render::DrawList& kept = renderer.Refresh(scene);
        patchedFrames += renderer.lastRefreshPatched() ? 1 : 0;
        whole.Build(scene, check);
        if (!(check == kept) && firstMissed < 0) {
            firstMissed = scene.frameCount();
        }
    }

    void Tap(const std::string& name) {
        ASSERT_TRUE(runner.Tap(name)) << name;
        runner.RunFor(0.6F);
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    render::SceneRenderer renderer;
    render::SceneRenderer whole;
    render::DrawList check;
    int staleFrames = 0;
    int restFrames = 0;
    int patchedFrames = 0;
    long firstMissed = -1;
};

TEST_F(AppRedrawTest, AFrameCalledUpToDateDrawsWhatIsShownThroughSettingsBeadsAndATest) {
    Tap("SettingButton");
    Tap("ColorMenuButton");
    Tap("ColorButton2");
    Tap("ColorSettingMenuCloseButton");
    Tap("SettingMenuCloseButton");

    // A bead pushed up by a finger, and let go.
    const platform::Vector3 bead = scene.Find("Rod7Dama1_2")->transform().position();
    const int finger = runner.PressWorld(bead + platform::Vector3{0.0F, -10.0F, 0.0F});
    runner.Step();
    runner.MoveWorld(finger, bead + platform::Vector3{0.0F, 60.0F, 0.0F});
    runner.Step(3);
    runner.Release(finger);
    runner.RunFor(1.0F);

    // A test: the first question answered, the rest left to run out of time, the results closed.
    Tap("AddSubStartButton");
    runner.RunFor(4.0F);
    auto* soroban = scene.Find("Soroban")->GetComponent<Soroban>();
    const auto& asked =
        scene.Find("AddSubQuestionsWindow")->GetComponent<AddSubQuestions::AddSubQuestionsWindow>()->doQuestionList();
    ASSERT_FALSE(asked.empty());
    soroban->AddValue(std::accumulate(asked[0].question.begin(), asked[0].question.end(), 0), 0.0F);
    runner.RunFor(0.5F);
    Tap("AddSubAnswerArea");
    runner.RunFor(605.0F, 0.5F);
    runner.RunFor(8.0F);
    Tap("AddSubResultCloseButton");
    Tap("MultiTab");
    runner.RunFor(2.0F);

    EXPECT_EQ(firstMissed, -1) << "the first frame whose kept list differed from one built whole";
    // Every way of keeping the list came up often enough to be tried: frames at rest, frames that
    // moved only beads, and the rest.
    EXPECT_GT(restFrames, 100);
    EXPECT_GT(patchedFrames, 5);
    EXPECT_GT(staleFrames - patchedFrames, 100);
}

} // namespace
