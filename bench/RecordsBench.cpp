// The creation step of the four record owners together, on a device that already has their eight
// files: every start of the app pays this before its first frame.
#include "bench/RecordOwners.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

std::unique_ptr<platform::Scene> RecordOwners() {
    return bench_support::GradeSettingQuotaAndRatingOwners();
}

void BM_CreateRecordOwnersFromEightFiles(benchmark::State& state) {
    platform::FakeServices services;
    const testing_support::TemporaryDirectory root("soroban-records-bench");
    services.device.applicationDataPath = root.path();
    ApolicationData::ResetBasePathForTesting();
    RecordOwners()->Start(); // the first start writes the eight files

    {
        // Check once that a start reads the eight files and writes none.
        platform::FaultyFileSystem counting;
        const platform::ScopedFileSystem installed(counting);
        RecordOwners()->Start();
        if (counting.Count(platform::FileStep::ReadAll) != 8 ||
            counting.Count(platform::FileStep::CreateExclusive) != 0) {
            state.SkipWithError("a start did not read exactly the eight record files");
        }
    }

    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<platform::Scene> scene = RecordOwners();
        state.ResumeTiming();
        scene->Start();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 8);

    ApolicationData::ResetBasePathForTesting();
}

} // namespace

BENCHMARK(BM_CreateRecordOwnersFromEightFiles)->Unit(benchmark::kMicrosecond);
