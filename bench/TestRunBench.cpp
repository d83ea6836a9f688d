// Per-frame cost of the whole app scene while an add/subtract test runs (clock, answer area reading
// the abacus, the rest of the scene idle), and the heap allocations such frames make (allocs/frame).
#include "abacus/Soroban.h"
#include "app/AppScene.h"
#include "bench/AllocationCounter.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "questions/AddSubQuestionsWindow.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct RunningTest {
    RunningTest() {
        services.device.applicationDataPath = directory.path();
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        runner.Step();
        soroban = scene.Find("Soroban")->GetComponent<Soroban>();
        run = scene.Find("AddSubQuestionsWindow")->GetComponent<AddSubQuestions::AddSubQuestionsWindow>();
        // A clock that outlasts any run of the benchmark: every frame is one of the answering state.
        run->TESTTIME = 1.0e9F;
        run->StartQuestion(1);
        runner.RunFor(3.5F);
    }
    ~RunningTest() {
        ApolicationData::ResetBasePathForTesting();
    }

    testing_support::TemporaryDirectory directory{"soroban-bench"};
    platform::FakeServices services;
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    Soroban* soroban = nullptr;
    AddSubQuestions::AddSubQuestionsWindow* run = nullptr;
};

void BM_FrameOfARunningAddSubTest(benchmark::State& state) {
    RunningTest bench;
    long frames = 0;
    long counted = 0;
    for (auto _ : state) {
        const long before = bench_support::AllocationCount();
        bench.runner.Step();
        counted += bench_support::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(counted) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameOfARunningAddSubTest);

} // namespace
