// The cost of drawing the app's scene: turning it into a draw list each frame, and drawing one
// frame off-screen with SDL's software renderer, against the floor of a frame that only clears and
// presents on the same renderer.
#include "app/AbacusScene.h"
#include "app/AppScene.h"
#include "bench/AllocationCounter.h"
#include "frontend/desktop/OffscreenRenderer.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <chrono>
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
    headless::HeadlessRunner runner(app.scene);
    runner.Resize(desktop::DEFAULT_WINDOW_WIDTH, desktop::DEFAULT_WINDOW_HEIGHT);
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

/// The screens whose drawn frame is measured: the app's first (the test menu above the abacus) and
/// the abacus alone.
enum class Screen { First, AbacusOnly };

/// The draw list of `screen` at the renderer's size, two frames after start.
render::DrawList BuildScreen(Screen screen, desktop::OffscreenRenderer& renderer) {
    render::DrawList list;
    render::SceneRenderer sceneRenderer;
    if (screen == Screen::First) {
        AppScene app;
        headless::HeadlessRunner runner(app.scene, renderer.width(), renderer.height());
        renderer.FitCamera(app.scene);
        runner.Step(2);
        sceneRenderer.Build(app.scene, list);
        return list;
    }
    platform::FakeServices services;
    platform::Scene scene;
    scene.camera().AimAtReferenceScreen();
    app::BuildAbacus(scene);
    headless::HeadlessRunner runner(scene, renderer.width(), renderer.height());
    renderer.FitCamera(scene);
    runner.Step(2);
    sceneRenderer.Build(scene, list);
    return list;
}

/// A screen drawn and presented from its draw list at `width` x `height`; the time reported is the
/// drawn frame's. Each iteration also times the floor, a frame that only clears and presents, so
/// that `floor_us` and `ratio` come from the same run under the same load. `allocations` counts the
/// drawn frame's own, which a steady frame does not make.
void BM_DrawnFrameAgainstFloor(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    const auto screen = static_cast<Screen>(state.range(2));
    state.SetLabel(screen == Screen::First ? "first screen" : "abacus only");
    desktop::OffscreenRenderer renderer(width, height);
    if (!renderer.ok()) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    const render::DrawList frame = BuildScreen(screen, renderer);
    render::DrawList empty;
    empty.targetWidth = width;
    empty.targetHeight = height;
    renderer.Draw(frame);
    renderer.Draw(empty);

    using Clock = std::chrono::steady_clock;
    Clock::duration drawn{};
    Clock::duration floor{};
    long allocations = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        renderer.Draw(empty);
        const long allocated = bench_support::AllocationCount();
        const auto cleared = Clock::now();
        renderer.Draw(frame);
        const auto done = Clock::now();
        allocations += bench_support::AllocationCount() - allocated;
        floor += cleared - start;
        drawn += done - cleared;
        state.SetIterationTime(std::chrono::duration<double>(done - cleared).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floor).count() / iterations;
    state.counters["ratio"] = std::chrono::duration<double>(drawn) / std::chrono::duration<double>(floor);
    state.counters["commands"] = static_cast<double>(frame.commands().size());
    state.counters["allocations"] = static_cast<double>(allocations) / iterations;
}
BENCHMARK(BM_DrawnFrameAgainstFloor)
    ->ArgNames({"width", "height", "abacus_only"})
    ->Args({desktop::DEFAULT_WINDOW_WIDTH, desktop::DEFAULT_WINDOW_HEIGHT, static_cast<int>(Screen::First)})
    ->Args({1080, 1920, static_cast<int>(Screen::First)})
    ->Args({desktop::DEFAULT_WINDOW_WIDTH, desktop::DEFAULT_WINDOW_HEIGHT,
            static_cast<int>(Screen::AbacusOnly)})
    ->Args({1080, 1920, static_cast<int>(Screen::AbacusOnly)})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// A frame of a running test, in which only the timer's text and what the test moves changed, drawn
/// as the window draws it (only what differs from the frame before) against the floor of a frame
/// that only clears and presents. `whole_ratio` is the same frame drawn whole, as every such frame
/// was drawn before; `partial` is the share of the frames painted only where they changed.
void BM_RunningTestFrameAgainstFloor(benchmark::State& state) {
    desktop::OffscreenRenderer changes;
    desktop::OffscreenRenderer whole;
    desktop::OffscreenRenderer cleared;
    if (!changes.ok()) {
        state.SkipWithError(changes.error().c_str());
        return;
    }
    AppScene app;
    headless::HeadlessRunner runner(app.scene, changes.width(), changes.height());
    changes.FitCamera(app.scene);
    runner.Step(2);
    if (!runner.Tap("AddSubStartButton")) {
        state.SkipWithError("no start button");
        return;
    }
    // Past the count-down, into the test's first question.
    runner.RunFor(4.0F);
    render::SceneRenderer sceneRenderer;
    render::DrawList empty;
    empty.targetWidth = changes.width();
    empty.targetHeight = changes.height();
    changes.DrawChanges(sceneRenderer.Refresh(app.scene));

    using Clock = std::chrono::steady_clock;
    Clock::duration drawn{};
    Clock::duration drawnWhole{};
    Clock::duration floor{};
    long partial = 0;
    for (auto _ : state) {
        // Frames that show nothing new are not drawn by the window; the next that does is.
        for (int frame = 0; frame < 600; ++frame) {
            runner.Step();
            if (sceneRenderer.Stale(app.scene)) {
                break;
            }
        }
        const render::DrawList& next = sceneRenderer.Refresh(app.scene);
        const auto start = Clock::now();
        changes.DrawChanges(next);
        const auto changed = Clock::now();
        whole.Draw(next);
        const auto wholeDone = Clock::now();
        cleared.Draw(empty);
        const auto done = Clock::now();
        drawn += changed - start;
        drawnWhole += wholeDone - changed;
        floor += done - wholeDone;
        partial += changes.lastDrawPartial() ? 1 : 0;
        state.SetIterationTime(std::chrono::duration<double>(changed - start).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floor).count() / iterations;
    state.counters["ratio"] = std::chrono::duration<double>(drawn) / std::chrono::duration<double>(floor);
    state.counters["whole_ratio"] =
        std::chrono::duration<double>(drawnWhole) / std::chrono::duration<double>(floor);
    state.counters["goal_ratio"] = 1.5;
    state.counters["partial"] = static_cast<double>(partial) / iterations;
}
// A frame a second for the timer: the count stays within the test's ten minutes.
BENCHMARK(BM_RunningTestFrameAgainstFloor)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

} // namespace
