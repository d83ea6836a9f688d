// Per-frame cost of the app's abacus (13 rods, 65 beads) with the headless runner: idle, during
// automatic arithmetic, and during the animated clearing.
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "app/AbacusScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"

#include <benchmark/benchmark.h>

namespace {

// Members are constructed in declaration order, so the services exist before the scene and outlive
// it, and the runner is bound to a scene that is already built.
struct AbacusBench {
    AbacusBench() {
        scene.camera().AimAtReferenceScreen();
        soroban = app::BuildAbacus(scene).soroban->GetComponent<Soroban>();
        // Runs one frame here so that the first frame's work stays out of the timed loops.
        runner.Step();
    }
    platform::FakeServices services;
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    Soroban* soroban = nullptr;
};

void BM_AbacusIdleFrame(benchmark::State& state) {
    AbacusBench bench;
    for (auto _ : state) {
        bench.runner.Step();
    }
}
BENCHMARK(BM_AbacusIdleFrame);

void BM_AbacusIdleFrameWithATouchDragging(benchmark::State& state) {
    AbacusBench bench;
    // Read once, before the press: the moves below are offsets from this fixed start, not from
    // wherever the bead has got to.
    const auto at = bench.soroban->Rod(5).FiveBead().transform().position();
    const int finger = bench.runner.PressWorld(at);
    bench.runner.Step();
    float dy = 0.0F;
    for (auto _ : state) {
        // A sawtooth of 62 frames: dy climbs by 1 to 31, which is above 30, so the next frame
        // jumps to -30.
        dy = dy > 30.0F ? -30.0F : dy + 1.0F;
        bench.runner.MoveWorld(finger, {at.x, at.y + dy, 0.0F});
        bench.runner.Step();
    }
}
BENCHMARK(BM_AbacusIdleFrameWithATouchDragging);

void BM_AbacusFrameDuringArithmetic(benchmark::State& state) {
    AbacusBench bench;
    bool adding = true;
    for (auto _ : state) {
        // The next sum starts only once both flags are clear, and the call that starts it is timed
        // with that frame.
        if (!bench.soroban->isAutoAddProc && !bench.soroban->isAutoSubProc) {
            // Alternate between a long carry chain and the borrow chain that undoes it.
            if (adding) {
                bench.soroban->AddValue(999'999'999, 0.05F);
            } else {
                // Takes off what the addition put on, so the value does not grow with the
                // iteration count.
                bench.soroban->SubValue(999'999'999, 0.05F);
            }
            adding = !adding;
        }
        bench.runner.Step();
    }
}
BENCHMARK(BM_AbacusFrameDuringArithmetic);

void BM_AbacusFrameDuringClearing(benchmark::State& state) {
    AbacusBench bench;
    for (auto _ : state) {
        // Restarts the clearing once the last has ended; its wait before the sweep is timed too.
        if (!bench.soroban->isGohasanPlaying()) {
            bench.soroban->GohasanSoroban();
        }
        bench.runner.Step();
    }
}
BENCHMARK(BM_AbacusFrameDuringClearing);

} // namespace
