// Frame logic of the whole app scene, each figure beside its floor measured in the same run:
//   - at rest, against the same objects carrying empty components, and against the strict floor of
//     the same objects carrying only the empty components that have an Update (goal: at most 1.5
//     times);
//   - with 1, 10 and 20 fingers dragging beads and during the clearing's moving frames, against a rest
//     frame of an identical scene; "finger_ns" is the cost of each finger (goal: at most 1 us);
//   - the draw-list work of a rest frame, as the window does it, against that frame's logic (goal: it
//     costs no more), and the build with 1, 10 and 20 fingers dragging against the build at rest,
//     with the window's work on the dragging frame against that frame's logic.
// "allocs/frame" counts heap allocations in the subject's frames (steady state: none).
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "bench/AllocationCounter.h"
#include "bench/BeadFingers.h"
#include "bench/BenchAppScene.h"
#include "bench/EmptyMirrorScene.h"
#include "bench/TimedSeries.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::TimedSeries;

/// Reports the subject's allocations per frame over `frames` frames.
class AllocationsPerFrame {
public:
    void Begin() { _before = bench_support::AllocationCount(); }
    void End(long frames) {
        _allocations += bench_support::AllocationCount() - _before;
        _frames += frames;
    }
    double PerFrame() const {
        return _frames == 0 ? 0.0 : static_cast<double>(_allocations) / static_cast<double>(_frames);
    }

private:
    long _before = 0;
    long _allocations = 0;
    long _frames = 0;
};

void BM_AppRestFrameVsEmptyComponents(benchmark::State& state) {
    bench_support::BenchServices services;
    bench_support::BenchAppScene app;
    bench_support::EmptyMirrorScene empty(app.scene);
    bench_support::EmptyMirrorScene strict(app.scene, bench_support::EmptyMirrorScene::Copy::OnlyUpdating);
    TimedSeries subject;
    TimedSeries floor;
    TimedSeries strictFloor;
    AllocationsPerFrame allocations;
    for (auto _ : state) {
        allocations.Begin();
        state.SetIterationTime(subject.Time([&] { app.runner.Step(); }));
        allocations.End(TimedSeries::BATCH);
        floor.Time([&] { empty.runner.Step(); });
        strictFloor.Time([&] { strict.runner.Step(); });
    }
    state.counters["floor_ns"] = floor.Ns();
    state.counters["x_floor"] = subject.Ns() / floor.Ns();
    state.counters["strict_floor_ns"] = strictFloor.Ns();
    state.counters["x_strict_floor"] = subject.Ns() / strictFloor.Ns();
    state.counters["goal_x"] = 1.5;
    state.counters["allocs/frame"] = allocations.PerFrame();
    state.counters["components"] = static_cast<double>(empty.componentCount());
}
BENCHMARK(BM_AppRestFrameVsEmptyComponents)->UseManualTime();

/// Frames of an app scene with as many fingers as the argument dragging beads (1: one bead), against
/// rest frames of another. "finger_ns" is the cost over rest per finger; "extra_finger_ns", the cost
/// of each finger beyond the first, against a third scene with one finger. Neither should grow with
/// the number of fingers.
void BM_AppFrameWithFingersDragging(benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    bench_support::BenchServices services;
    bench_support::BenchAppScene rest;
    bench_support::BenchAppScene app;
    bench_support::BenchAppScene single;
    bench_support::BeadFingers hands(app.runner, *app.scene.Find("Soroban")->GetComponent<Soroban>(),
                                     fingers);
    bench_support::BeadFingers hand(single.runner, *single.scene.Find("Soroban")->GetComponent<Soroban>(), 1);
    TimedSeries subject;
    TimedSeries floor;
    TimedSeries oneFinger;
    AllocationsPerFrame allocations;
    for (auto _ : state) {
        allocations.Begin();
        state.SetIterationTime(subject.Time([&] {
            hands.Move();
            app.runner.Step();
        }));
        allocations.End(TimedSeries::BATCH);
        floor.Time([&] { rest.runner.Step(); });
        if (fingers > 1) {
            oneFinger.Time([&] {
                hand.Move();
                single.runner.Step();
            });
        }
    }
    state.counters["floor_ns"] = floor.Ns();
    state.counters["x_floor"] = subject.Ns() / floor.Ns();
    state.counters["finger_ns"] = (subject.Ns() - floor.Ns()) / fingers;
    if (fingers > 1) {
        state.counters["extra_finger_ns"] = (subject.Ns() - oneFinger.Ns()) / (fingers - 1);
    }
    state.counters["goal_finger_ns"] = 1000.0;
    state.counters["allocs/frame"] = allocations.PerFrame();
}
BENCHMARK(BM_AppFrameWithFingersDragging)->Arg(1)->Arg(10)->Arg(20)->UseManualTime();

void BM_AppFrameDuringClearing(benchmark::State& state) {
    bench_support::BenchServices services;
    bench_support::BenchAppScene rest;
    bench_support::BenchAppScene app;
    auto& soroban = *app.scene.Find("Soroban")->GetComponent<Soroban>();
    // Only the frames that move beads are timed; the wait before the sweep is idle.
    soroban.GOHASAN_START_WAIT = 0.0F;
    const auto sweeping = [&soroban] {
        return soroban.isGohasanPlaying() && soroban.nowGohasanIndex != -1;
    };
    TimedSeries subject;
    TimedSeries floor;
    long sweeps = 0;
    for (auto _ : state) {
        if (!sweeping()) {
            ++sweeps;
            // All nines, so that every rod has beads to sweep.
            soroban.AddValue(999'999'999, 0.0F);
            while (soroban.isAutoAddProc) {
                app.runner.Step();
            }
            soroban.GohasanSoroban();
            while (!sweeping()) {
                app.runner.Step();
            }
        }
        state.SetIterationTime(subject.Time([&] { app.runner.Step(); }, 1));
        floor.Time([&] { rest.runner.Step(); }, 1);
    }
    state.counters["floor_ns"] = floor.Ns();
    state.counters["x_floor"] = subject.Ns() / floor.Ns();
    state.counters["frames/sweep"] = static_cast<double>(state.iterations()) / static_cast<double>(sweeps);
}
BENCHMARK(BM_AppFrameDuringClearing)->UseManualTime();

/// The draw-list work of a rest frame as the window does it (the renderer finds its last list still
/// up to date, and builds only when it is not) against that frame's logic. "build_ns" is a build
/// made all the same, as on a frame in which something drawn changed.
void BM_DrawListBuildVsFrameLogic(benchmark::State& state) {
    bench_support::BenchServices services;
    bench_support::BenchAppScene app;
    render::SceneRenderer renderer;
    render::DrawList list;
    renderer.Build(app.scene, list);
    TimedSeries subject;
    TimedSeries floor;
    TimedSeries build;
    long builds = 0;
    for (auto _ : state) {
        state.SetIterationTime(subject.Time([&] {
            if (renderer.Stale(app.scene)) {
                renderer.Build(app.scene, list);
                ++builds;
            }
            benchmark::DoNotOptimize(list.commands().data());
        }));
        floor.Time([&] { app.runner.Step(); });
        build.Time([&] {
            renderer.Build(app.scene, list);
            benchmark::DoNotOptimize(list.commands().data());
        });
    }
    state.counters["logic_ns"] = floor.Ns();
    state.counters["x_logic"] = subject.Ns() / floor.Ns();
    state.counters["goal_x"] = 1.0;
    state.counters["build_ns"] = build.Ns();
    state.counters["builds"] = static_cast<double>(builds);
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
// The subject takes some nanoseconds at rest: a fixed count keeps the run to seconds where the
// default minimum time would take it through millions of frames of its floor.
BENCHMARK(BM_DrawListBuildVsFrameLogic)->UseManualTime()->Iterations(20000);

/// The draw-list build of an app scene with as many fingers as the argument dragging beads, against
/// the build of a scene at rest. "logic_ns" is the dragging frame's own logic; "refresh_ns" what the
/// window does for its list at such a frame (only the moved beads' commands are made again), and
/// "x_logic" that against the frame's logic.
void BM_DrawListBuildWithFingersDragging(benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    bench_support::BenchServices services;
    bench_support::BenchAppScene rest;
    bench_support::BenchAppScene app;
    bench_support::BeadFingers hands(app.runner, *app.scene.Find("Soroban")->GetComponent<Soroban>(),
                                     fingers);
    // A renderer for each scene, as a front end has: a renderer keeps what it learnt of its scene.
    render::SceneRenderer renderer;
    render::SceneRenderer restRenderer;
    render::SceneRenderer window;
    render::DrawList list;
    TimedSeries subject;
    TimedSeries floor;
    TimedSeries logic;
    TimedSeries refresh;
    long patched = 0;
    for (auto _ : state) {
        logic.Time(
            [&] {
                hands.Move();
                app.runner.Step();
            },
            1);
        refresh.Time(
            [&] {
                benchmark::DoNotOptimize(window.Refresh(app.scene).commands().data());
                patched += window.lastRefreshPatched() ? 1 : 0;
            },
            1);
        state.SetIterationTime(subject.Time([&] {
            renderer.Build(app.scene, list);
            benchmark::DoNotOptimize(list.commands().data());
        }));
        floor.Time([&] {
            restRenderer.Build(rest.scene, list);
            benchmark::DoNotOptimize(list.commands().data());
        });
    }
    state.counters["floor_ns"] = floor.Ns();
    state.counters["x_floor"] = subject.Ns() / floor.Ns();
    state.counters["logic_ns"] = logic.Ns();
    state.counters["refresh_ns"] = refresh.Ns();
    state.counters["x_logic"] = refresh.Ns() / logic.Ns();
    state.counters["patched"] = static_cast<double>(patched) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawListBuildWithFingersDragging)->Arg(1)->Arg(10)->Arg(20)->UseManualTime();

} // namespace
