/*
 * Holds the generated sound clips to measurable limits in place of listening: length, peak, quiet
 * ends, offset and difference from one another. The helpers reduce a clip's samples to single
 * numbers, which the tests compare across the ids from 0 to COUNT - 1. Range and fades are checked
 * at both rates, since Make builds the samples for the rate it is given. The other tests keep to
 * one rate.
 */
#include "frontend/sound/SoundClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using sound::SoundClips;

constexpr int SWEEP = 1;
constexpr std::array RATES = {44100, 48000};

float Peak(const std::vector<float>& samples) {
    float peak = 0.0F;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// The energy is the samples multiplied by themselves and summed. The clip must not be empty, or
// the division is 0 by 0.
float Rms(const std::vector<float>& samples) {
    const float energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F);
    return std::sqrt(energy / static_cast<float>(samples.size()));
}

// Sign changes per second: a cheap stand-in for how bright a clip sounds.
float CrossingsPerSecond(const std::vector<float>& samples, int rate) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive, so a silent stretch adds no crossings.
        crossings += (samples[i] >= 0.0F) != (samples[i - 1] >= 0.0F) ? 1 : 0;
    }
    // A sine crosses zero twice a cycle, so one of 440 Hz gives about 880.
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(samples.size());
}

TEST(SoundClips, EveryClipIsShortAudibleAndWithinRange) {
    for (int rate : RATES) {
        for (int id = 0; id < SoundClips::COUNT; ++id) {
            const auto samples = SoundClips::Make(id, rate);
            ASSERT_FALSE(samples.empty()) << "clip " << id << " at " << rate;
            const float seconds = static_cast<float>(samples.size()) / static_cast<float>(rate);
            EXPECT_LE(seconds, id == SWEEP ? 0.6F : 0.4F) << "clip " << id << " at " << rate;
            // Checked apart from the peak, as std::max(peak, NaN) keeps peak and would hide a NaN.
            ASSERT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
            EXPECT_GT(Peak(samples), 0.2F) << "clip " << id << " at " << rate;
            EXPECT_LT(Peak(samples), 1.0F) << "clip " << id << " at " << rate;
        }
    }
}

// A clip that starts or stops away from zero, or rides on an offset, pops as it starts and ends.
TEST(SoundClips, EveryClipFadesInAndOutAndCarriesNoOffset) {
    for (int rate : RATES) {
        // Integer division gives 11 samples at 44100 and 12 at 48000.
        const auto quarterMs = static_cast<std::size_t>(rate / 4000);
        for (int id = 0; id < SoundClips::COUNT; ++id) {
            const auto samples = SoundClips::Make(id, rate);
            // Keeps the head and tail windows inside the clip and apart from each other.
            ASSERT_GT(samples.size(), 2 * quarterMs);
            const float peak = Peak(samples);
            float head = 0.0F;
            float tail = 0.0F;
            for (std::size_t i = 0; i < quarterMs; ++i) {
                head = std::max(head, std::abs(samples[i]));
                tail = std::max(tail, std::abs(samples[samples.size() - 1 - i]));
            }
            // The two end samples have a fixed bound; the windows around them have one relative to
            // the clip's own peak.
            EXPECT_LT(std::abs(samples.front()), 1e-3F) << "clip " << id << " at " << rate;
            EXPECT_LT(std::abs(samples.back()), 1e-3F) << "clip " << id << " at " << rate;
            EXPECT_LT(head, 0.1F * peak) << "clip " << id << " at " << rate;
            EXPECT_LT(tail, 0.1F * peak) << "clip " << id << " at " << rate;
            const float mean = std::accumulate(samples.begin(), samples.end(), 0.0F) /
                               static_cast<float>(samples.size());
            // The offset is judged against the clip's loudness, so a quiet clip is allowed less of
            // it than a loud one.
            EXPECT_LT(std::abs(mean), 0.01F * Rms(samples)) << "clip " << id << " at " << rate;
        }
    }
}

// Every pair of clips differs clearly in length, brightness or loudness, so that no two sound alike.
TEST(SoundClips, NoTwoClipsAreAlike) {
    constexpr int RATE = 48000;
    struct Features {
        float length;
        float brightness;
        float loudness;
    };
    std::array<Features, SoundClips::COUNT> features{};
    for (int id = 0; id < SoundClips::COUNT; ++id) {
        const auto samples = SoundClips::Make(id, RATE);
        features[static_cast<std::size_t>(id)] = {static_cast<float>(samples.size()),
                                                  CrossingsPerSecond(samples, RATE), Rms(samples)};
    }
    // The larger value must exceed the smaller by more than a tenth: 100 and 111 are apart, 100
    // and 109 are not.
    const auto apart = [](float a, float b) { return std::max(a, b) > 1.1F * std::min(a, b); };
    for (std::size_t a = 0; a < features.size(); ++a) {
        for (std::size_t b = a + 1; b < features.size(); ++b) {
            const Features& x = features[a];
            const Features& y = features[b];
            EXPECT_TRUE(apart(x.length, y.length) || apart(x.brightness, y.brightness) ||
                        apart(x.loudness, y.loudness))
                << "clips " << a << " and " << b;
        }
    }
}

TEST(SoundClips, TheSweepOutlastsTheClickAndUnknownIdsAreEmpty) {
    EXPECT_GT(SoundClips::Make(SWEEP, 44100).size(), 4 * SoundClips::Make(0, 44100).size());
    EXPECT_TRUE(SoundClips::Make(-1, 44100).empty());
    EXPECT_TRUE(SoundClips::Make(SoundClips::COUNT, 44100).empty());
    EXPECT_TRUE(SoundClips::Make(0, 0).empty());
}

// The samples are compared exactly, so a clip may not vary with random numbers or state left by an
// earlier call.
TEST(SoundClips, TheSameClipIsMadeAlikeEachTime) {
    EXPECT_EQ(SoundClips::Make(SWEEP, 44100), SoundClips::Make(SWEEP, 44100));
}

} // namespace
