#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bench_support {

/// The time of every single call, kept to report the spread as well as the mean: a generator that
/// retries draws is quick on average and slow now and then, and the slow calls are what a user waits for.
class Percentiles {
public:
    /// Times one call.
    template <typename F> void Time(F&& call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        _samples.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }

    /// Sets the counters "p50_us", "p90_us", "p99_us" and "max_us".
    void Report(benchmark::State& state) {
        if (_samples.empty()) {
            return;
        }
        std::sort(_samples.begin(), _samples.end());
        state.counters["p50_us"] = At(0.50);
        state.counters["p90_us"] = At(0.90);
        state.counters["p99_us"] = At(0.99);
        state.counters["max_us"] = _samples.back();
    }

private:
    double At(double fraction) const {
        const auto index =
            static_cast<std::size_t>(std::lround(fraction * static_cast<double>(_samples.size() - 1)));
        return _samples[index];
    }

    std::vector<double> _samples;
};

} // namespace bench_support
