#pragma once

#include <chrono>

namespace bench_support {

/// The accumulated time of one series of calls, timed by hand in batches. A benchmark times its
/// subject and its floor as two series interleaved in the same run, so that their ratio holds
/// whatever else the machine is doing; it is registered with UseManualTime() and sets each
/// iteration's time from the subject's batch.
class TimedSeries {
public:
    /// Calls per batch: enough to make the clock's own cost (some 20 ns a read) negligible.
    static constexpr int BATCH = 16;

    /// Makes `calls` calls; returns the seconds they took per call.
    template <typename F> double Time(F&& call, int calls = BATCH) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) {
            call();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _seconds += seconds;
        _calls += calls;
        return seconds / calls;
    }

    /// Nanoseconds per call so far.
    double Ns() const { return _calls == 0 ? 0.0 : _seconds / static_cast<double>(_calls) * 1e9; }

private:
    double _seconds = 0.0;
    long _calls = 0;
};

} // namespace bench_support
