// The creation step of every record owner of a start, on a device that has all their files: once
// with an empty notebook and history beside the nine files of the grades, settings, quota and rating
// request, once with a full notebook (its longest entries) and a full history. Every start pays this
// before its first frame.
#include "bench/RecordOwners.h"
#include "grading/MistakeNotebook.h"
#include "grading/TestHistory.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<platform::Scene> RecordOwners() {
    auto scene = bench_support::GradeSettingQuotaAndRatingOwners();
    scene->CreateObject("MistakeNotebook").AddComponent<MistakeNotebook>();
    scene->CreateObject("TestHistory").AddComponent<TestHistory>();
    return scene;
}

void WriteFullNotebookAndHistory(const std::string& directory) {
    const platform::DateTime last =
        platform::DateTime::FromCivil(2026, 12, 31, 23, 59, 59, 9'999'999, platform::DateTimeKind::Local);
    std::vector<NotebookEntry> notebook;
    for (int i = 0; i < static_cast<int>(MistakeNotebook::MAX_ENTRIES); ++i) {
        NotebookEntry entry;
        entry.question.assign(10, -99'999'999);
        entry.question[0] = -10'000'000 - i;
        entry.answer = 1'999'999'999;
        entry.rightAnswer = -999'999'990 - i;
        entry.date = last;
        entry.count = 2'147'483'647;
        entry.lastRightDate = last;
        notebook.push_back(entry);
    }
    ApolicationData::Seialize(directory + MistakeNotebook::NOTEBOOK_DATA_FILE, notebook);
    std::vector<HistoryLine> history(TestHistory::MAX_LINES,
                                     HistoryLine{last, 2, 10, 10, 2'147'483'647, false});
    ApolicationData::Seialize(directory + TestHistory::HISTORY_DATA_FILE, history);
}

void BM_CreateRecordOwners(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    platform::FakeServices services;
    const testing_support::TemporaryDirectory root("soroban-learning-bench");
    services.device.applicationDataPath = root.path();
    ApolicationData::ResetBasePathForTesting();
    RecordOwners()->Start(); // the first start writes every file
    if (full) {
        WriteFullNotebookAndHistory(ApolicationData::InitRootDirectory());
    }
    std::size_t entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<platform::Scene> scene = RecordOwners();
        state.ResumeTiming();
        scene->Start();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        entries = scene->Find("MistakeNotebook")->GetComponent<MistakeNotebook>()->Entries().size() +
                  scene->Find("TestHistory")->GetComponent<TestHistory>()->Lines().size();
        scene.reset();
        state.ResumeTiming();
    }
    if (entries != (full ? MistakeNotebook::MAX_ENTRIES + TestHistory::MAX_LINES : 0)) {
        state.SkipWithError("the notebook and the history did not load as written");
    }
    state.SetLabel(full ? "full notebook and history" : "empty notebook and history");
    ApolicationData::ResetBasePathForTesting();
}

} // namespace

BENCHMARK(BM_CreateRecordOwners)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
