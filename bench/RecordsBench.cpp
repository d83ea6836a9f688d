// The creation step of the four record owners together, on a device that already has their nine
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

/// Grades (three), settings (four: layout, sound, colour, touch), quota and rating request.
constexpr int RECORD_FILES = 9;

std::unique_ptr<platform::Scene> RecordOwners() {
    return bench_support::GradeSettingQuotaAndRatingOwners();
}

void BM_CreateRecordOwnersFromTheirFiles(benchmark::State& state) {
    platform::FakeServices services;
    const testing_support::TemporaryDirectory root("soroban-records-bench");
    services.device.applicationDataPath = root.path();
    ApolicationData::ResetBasePathForTesting();
    RecordOwners()->Start(); // the first start writes the nine files

    {
        // Check once that a start reads the nine files and writes none.
        platform::FaultyFileSystem counting;
        const platform::ScopedFileSystem installed(counting);
        RecordOwners()->Start();
        if (counting.Count(platform::FileStep::ReadAll) != RECORD_FILES ||
            counting.Count(platform::FileStep::CreateExclusive) != 0) {
            state.SkipWithError("a start did not read exactly the nine record files");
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
    state.SetItemsProcessed(state.iterations() * RECORD_FILES);

    ApolicationData::ResetBasePathForTesting();
}

} // namespace

BENCHMARK(BM_CreateRecordOwnersFromTheirFiles)->Unit(benchmark::kMicrosecond);
