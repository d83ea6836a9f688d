// How the abacus's frame logic and draw-list build grow with its rods: an abacus of as many rods as
// the argument against the app's 13 rods, measured in the same run. Growing at most linearly, the
// ratio "x13" stays at or below rods / 13 ("linear_x").
#include "app/AbacusScene.h"
#include "bench/TimedSeries.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::TimedSeries;

struct AbacusOnly {
    explicit AbacusOnly(int rods) {
        scene.camera().AimAtReferenceScreen();
        app::BuildAbacus(scene, nullptr, rods);
        runner.Step(2);
    }
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

void Report(benchmark::State& state, const TimedSeries& subject, const TimedSeries& floor) {
    state.counters["floor_ns"] = floor.Ns();
    state.counters["x13"] = subject.Ns() / floor.Ns();
    // With 26 rods this is 26 / 13 = 2, so an x13 of 1.8 is growth below linear. The cast keeps
    // the division from dropping a fraction.
    state.counters["linear_x"] = static_cast<double>(state.range(0)) / app::ABACUS_ROD_COUNT;
}

void BM_AbacusFrameLogicByRods(benchmark::State& state) {
    platform::FakeServices services;
    AbacusOnly usual(app::ABACUS_ROD_COUNT);
    AbacusOnly wide(static_cast<int>(state.range(0)));
    TimedSeries subject;
    TimedSeries floor;
    for (auto _ : state) {
        // Only the wide abacus's time is reported as the iteration's; the floor reaches the
        // counters alone. Timing both in each iteration lets a change in machine speed fall on
        // both sides of the ratio.
        state.SetIterationTime(subject.Time([&] { wide.runner.Step(); }));
        floor.Time([&] { usual.runner.Step(); });
    }
    Report(state, subject, floor);
}
// At 13 rods both scenes are alike, so x13 should come out near 1; its distance from 1 shows the
// noise.
BENCHMARK(BM_AbacusFrameLogicByRods)->Arg(13)->Arg(26)->Arg(52)->UseManualTime();

void BM_AbacusDrawListBuildByRods(benchmark::State& state) {
    platform::FakeServices services;
    AbacusOnly usual(app::ABACUS_ROD_COUNT);
    AbacusOnly wide(static_cast<int>(state.range(0)));
    render::SceneRenderer renderer;
    render::DrawList list;
    TimedSeries subject;
    TimedSeries floor;
    for (auto _ : state) {
        // No frame is stepped in this loop, so the scenes stay as their constructors left them and
        // the build alone is timed.
        state.SetIterationTime(subject.Time([&] {
            renderer.Build(wide.scene, list);
            benchmark::DoNotOptimize(list.commands().data());
        }));
        floor.Time([&] {
            renderer.Build(usual.scene, list);
            benchmark::DoNotOptimize(list.commands().data());
        });
    }
    Report(state, subject, floor);
}
BENCHMARK(BM_AbacusDrawListBuildByRods)->Arg(13)->Arg(26)->Arg(52)->UseManualTime();

} // namespace
