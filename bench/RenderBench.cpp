// The cost of drawing the app's scene: turning it into a draw list each frame, and drawing one
// frame off-screen with SDL's software renderer at the default window size.
#include "app/AppScene.h"
#include "frontend/desktop/OffscreenRenderer.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

/// The app's scene with fake services, its records in a fresh temporary directory.
struct AppScene {
    AppScene() {
        services.device.applicationDataPath = directory.path();
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
    }
    ~AppScene() { ApolicationData::ResetBasePathForTesting(); }

    testing_support::TemporaryDirectory directory{"soroban-render-bench"};
    platform::FakeServices services;
    platform::Scene scene;
};

void BM_BuildDrawList(benchmark::State& state) {
    AppScene app;
    headless::HeadlessRunner runner(app.scene, desktop::DEFAULT_WINDOW_WIDTH, desktop::DEFAULT_WINDOW_HEIGHT);
    app.scene.camera().FitReference(720.0F, 1280.0F);
    runner.Step(2);
    render::SceneRenderer renderer;
    render::DrawList list;
    renderer.Build(app.scene, list);
    for (auto _ : state) {
        renderer.Build(app.scene, list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    state.counters["objects"] = static_cast<double>(app.scene.objects().size());
}
BENCHMARK(BM_BuildDrawList);

void BM_RenderFrameSoftware(benchmark::State& state) {
    AppScene app;
    desktop::OffscreenRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    headless::HeadlessRunner runner(app.scene, renderer.width(), renderer.height());
    renderer.FitCamera(app.scene);
    runner.Step(2);
    renderer.Render(app.scene);
    for (auto _ : state) {
        renderer.Render(app.scene);
    }
    state.counters["commands"] = static_cast<double>(renderer.drawList().commands().size());
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

} // namespace
