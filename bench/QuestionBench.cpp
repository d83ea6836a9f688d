#include "app/GradeTables.h"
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
    for (auto _ : state) {
        benchmark::DoNotOptimize(CreateQuestions::CreateAddSubQuestions::CreateGrade(
            g.digits, g.line, g.qnum, g.signedanum, g.signedlinenum));
    }
}

void MulTest(benchmark::State& state) {
    SystemRandomInstalled random;
    const int grade = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CreateQuestions::CreateMulQuestions::CreateQuestions(
            grade, app::MultiGradeTable().at(static_cast<std::size_t>(grade - 1)).qnum));
    }
}

void DivTest(benchmark::State& state) {
    SystemRandomInstalled random;
    const int grade = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CreateQuestions::CreateDivQuestions::CreateQuestions(grade));
    }
}

} // namespace

BENCHMARK(AddSubTest)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(MulTest)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(DivTest)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);
