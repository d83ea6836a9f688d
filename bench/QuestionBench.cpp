#include "app/GradeTables.h"
#include "bench/Percentiles.h"
#include "platform/system/SystemRandom.h"
#include "questions/CreateAddSubQuestions.h"
#include "questions/CreateDivQuestions.h"
#include "questions/CreateMulQuestions.h"

#include <benchmark/benchmark.h>

namespace {

/// The engine's random source as the app has it: seeded from the system once.
class SystemRandomInstalled {
public:
    SystemRandomInstalled() : _installed(Services(_random)) {}

private:
    static platform::Services Services(platform::IRandom& random) {
        platform::Services services = platform::Engine();
        services.random = &random;
        return services;
    }
    platform::SystemRandom _random;
    platform::ScopedServices _installed;
};

/// One whole add/subtract test of the grade given as the argument.
void AddSubTest(benchmark::State& state) {
    SystemRandomInstalled random;
    const auto& g = app::AddSubGradeTable().at(static_cast<std::size_t>(state.range(0) - 1));
    bench_support::Percentiles spread;
    for (auto _ : state) {
        spread.Time([&] {
            benchmark::DoNotOptimize(CreateQuestions::CreateAddSubQuestions::CreateGrade(
                g.digits, g.line, g.qnum, g.signedanum, g.signedlinenum));
        });
    }
    spread.Report(state);
}

/// One whole test of parameters at the edge of what is possible: columns that plain tries almost
/// never keep, made by the hard-column sampler after the plain budget. Arguments: digits, lines,
/// questions with minus lines (of 10), minus lines.
void AddSubEdgeTest(benchmark::State& state) {
    SystemRandomInstalled random;
    const auto arg = [&](int i) {
        return static_cast<int>(state.range(i));
    };
    bench_support::Percentiles spread;
    for (auto _ : state) {
        spread.Time([&] {
            benchmark::DoNotOptimize(
                CreateQuestions::CreateAddSubQuestions::CreateGrade(arg(0), arg(1), 10, arg(2), arg(3)));
        });
    }
    spread.Report(state);
}

void MulTest(benchmark::State& state) {
    SystemRandomInstalled random;
    const int grade = static_cast<int>(state.range(0));
    bench_support::Percentiles spread;
    for (auto _ : state) {
        spread.Time([&] {
            benchmark::DoNotOptimize(CreateQuestions::CreateMulQuestions::CreateQuestions(
                grade, app::MultiGradeTable().at(static_cast<std::size_t>(grade - 1)).qnum));
        });
    }
    spread.Report(state);
}

void DivTest(benchmark::State& state) {
    SystemRandomInstalled random;
    const int grade = static_cast<int>(state.range(0));
    bench_support::Percentiles spread;
    for (auto _ : state) {
        spread.Time(
            [&] { benchmark::DoNotOptimize(CreateQuestions::CreateDivQuestions::CreateQuestions(grade)); });
    }
    spread.Report(state);
}

} // namespace

BENCHMARK(AddSubTest)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddSubEdgeTest)
    ->Args({1, 9, 10, 6})
    ->Args({2, 10, 3, 8})
    ->Args({2, 10, 10, 8})
    ->Args({3, 10, 10, 9})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MulTest)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(DivTest)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);
