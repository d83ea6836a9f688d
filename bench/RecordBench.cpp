/*
 * Measures what it costs to write and read two sample records, a grade list and a layout. The
 * grade list is also converted to and from text in memory, so that this share can be told apart
 * from the file work. The disk benchmarks pass a sample and a file name to two shared templates,
 * which work in a temporary directory of their own for each run.
 */
#include "grading/GradeData.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "storage/SettingData.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The largest records the app keeps: a ten-item grade list and the layout of four vectors.
using Grade = GradeData::AddSubGrade;

SettingData::LayoutSetting Layout() {
    return {{1.0F, 1.0F}, {12.5F, -340.25F}, {0.8F, 0.8F}, {0.0F, -512.0F}, true, true};
}

// The first field cycles through 0 to 3 and the second turns true from index 7, so item 6 is {2,
// false} and item 7 is {3, true}.
std::vector<Grade> Grades() {
    std::vector<Grade> grades(10);
    for (int i = 0; i < 10; ++i) {
        grades[static_cast<std::size_t>(i)] = {i % 4, i >= 7};
    }
    return grades;
}

// `name` must begin with a slash, because it is appended directly to the directory path. Every
// iteration saves to the same path, so later ones find the file already there.
template <typename T> void SaveToDisk(benchmark::State& state, const T& record, const char* name) {
    platform::FakeServices services;
    const testing_support::TemporaryDirectory directory("soroban-bench");
    const std::string file = directory.path() + name;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApolicationData::Seialize(file, record));
    }
}

template <typename T> void LoadFromDisk(benchmark::State& state, const T& record, const char* name) {
    platform::FakeServices services;
    const testing_support::TemporaryDirectory directory("soroban-bench");
    const std::string file = directory.path() + name;
    // Written once before the timed loop, so that each load has a file to read and the save is not
    // counted.
    ApolicationData::Seialize(file, record);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApolicationData::Deserialize<T>(file));
    }
}

void BM_WriteGradeListToText(benchmark::State& state) {
    const auto grades = Grades();
    for (auto _ : state) {
        benchmark::DoNotOptimize(XmlRecordSerializer::Write(grades));
    }
}

void BM_ReadGradeListFromText(benchmark::State& state) {
    // The text is made by the writer itself, outside the timing, so the reader gets exactly the
    // form it must accept.
    const std::string text = XmlRecordSerializer::Write(Grades());
    for (auto _ : state) {
        benchmark::DoNotOptimize(XmlRecordSerializer::Read<std::vector<Grade>>(text, "bench"));
    }
}

void BM_SaveGradeList(benchmark::State& state) {
    SaveToDisk(state, Grades(), "/AddSubGrade.xml");
}
void BM_LoadGradeList(benchmark::State& state) {
    LoadFromDisk(state, Grades(), "/AddSubGrade.xml");
}
void BM_SaveLayout(benchmark::State& state) {
    SaveToDisk(state, Layout(), "/LayoutSetting.xml");
}
void BM_LoadLayout(benchmark::State& state) {
    LoadFromDisk(state, Layout(), "/LayoutSetting.xml");
}

} // namespace

BENCHMARK(BM_WriteGradeListToText);
BENCHMARK(BM_ReadGradeListFromText);
// A save syncs the file and its directory, so its time is the device's flush time.
BENCHMARK(BM_SaveGradeList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadGradeList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLayout)->Unit(benchmark::kMicrosecond);
