// Per-frame cost of the whole app scene while an add/subtract test runs (clock, answer area reading
// the abacus, the rest of the scene idle), and the heap allocations such frames make (allocs/frame).
#include "abacus/Soroban.h"
#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "questions/AddSubQuestionsWindow.h"
#include "storage/ApolicationData.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

// The replaced global allocation functions pair malloc with free; GCC, seeing std::allocator's
// new/delete inlined against them, takes the pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

namespace {

struct RunningTest {
    RunningTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "soroban-bench-XXXXXX").string();
        directory = mkdtemp(pattern.data());
        services.device.applicationDataPath = directory;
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
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    std::string directory;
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
        const long before = allocations.load(std::memory_order_relaxed);
        bench.runner.Step();
        counted += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(counted) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameOfARunningAddSubTest);

} // namespace
