// Cost of one audio callback (512 samples at 48 kHz, about 10.7 ms of sound) with every voice
// sounding and the limiter working, and the heap allocations such callbacks make (allocs/callback),
// which must stay at zero on the audio thread.
#include "bench/AllocationCounter.h"
#include "frontend/sound/SoundClips.h"
#include "frontend/sound/VoiceMixer.h"

#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int RATE = 48000;
constexpr std::size_t BLOCK = 512;

void BM_MixACallbackWithEveryVoiceBusy(benchmark::State& state) {
    std::vector<std::vector<float>> clips;
    clips.reserve(sound::SoundClips::COUNT);
    for (int id = 0; id < sound::SoundClips::COUNT; ++id) {
        clips.push_back(sound::SoundClips::Make(id, RATE));
    }
    sound::VoiceMixer mixer(RATE);
    std::array<float, BLOCK> out{};
    long callbacks = 0;
    long counted = 0;
    for (auto _ : state) {
        // Keeps the voices full: a new clip each callback, cycling through them all, so that the
        // long sweep and a crowd of clicks overlap and push the mix into the limiter.
        for (std::size_t n = 0; n < 4; ++n) {
            mixer.Play(clips[static_cast<std::size_t>(callbacks + static_cast<long>(n)) % clips.size()]);
        }
        const long before = bench_support::AllocationCount();
        mixer.Mix(out.data(), out.size());
        counted += bench_support::AllocationCount() - before;
        benchmark::DoNotOptimize(out.data());
        ++callbacks;
    }
    state.counters["allocs/callback"] = static_cast<double>(counted) / static_cast<double>(callbacks);
    state.counters["voices"] = static_cast<double>(mixer.ActiveVoices());
}
BENCHMARK(BM_MixACallbackWithEveryVoiceBusy);

} // namespace
