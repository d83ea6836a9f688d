#include "frontend/sound/SoundClips.h"
#include "frontend/sound/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using sound::SoundClips;
using sound::VoiceMixer;

constexpr int RATE = 48000;
constexpr std::size_t BLOCK = 512;

std::vector<float> Sine(float hz, float amplitude, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0F * std::numbers::pi_v<float> * hz * static_cast<float>(i) / RATE);
    }
    return samples;
}

/// Runs the mixer for `blocks` audio callbacks and returns everything it wrote.
std::vector<float> MixBlocks(VoiceMixer& mixer, std::size_t blocks) {
    std::vector<float> out(blocks * BLOCK, 123.0F);
    for (std::size_t b = 0; b < blocks; ++b) {
        mixer.Mix(out.data() + b * BLOCK, BLOCK);
    }
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0F;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(VoiceMixer, WithNothingPlayingItWritesSilence) {
    VoiceMixer mixer(RATE);
    const auto out = MixBlocks(mixer, 2);
    EXPECT_EQ(Peak(out), 0.0F);
    EXPECT_EQ(mixer.ActiveVoices(), 0U);
}

TEST(VoiceMixer, AQuietClipPassesUnchangedAtTheVoiceGainAndFreesItsVoice) {
    VoiceMixer mixer(RATE);
    const auto clip = Sine(440.0F, 0.5F, 0.02F);
    mixer.Play(clip);
    EXPECT_EQ(mixer.ActiveVoices(), 1U);
    const auto out = MixBlocks(mixer, 3);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        ASSERT_FLOAT_EQ(out[i], clip[i] * VoiceMixer::VOICE_GAIN) << "sample " << i;
    }
    EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(clip.size()), out.end(),
                            [](float s) { return s == 0.0F; }));
    EXPECT_EQ(mixer.ActiveVoices(), 0U);
}

// However many clips pile up, in one callback or spread over several, the mix stays inside the
// limit and is still heard.
TEST(VoiceMixer, APileOfClipsStaysWithinTheLimitAndIsHeard) {
    const auto click = SoundClips::Make(0, RATE);
    const auto sweep = SoundClips::Make(1, RATE);
    const auto sw = SoundClips::Make(2, RATE);
    struct Case {
        const char* name;
        int clicks;
        bool spreadOver;
        bool withSweep;
    };
    const Case cases[] = {
        {"one click", 1, false, false},       {"the clearing: 13 clicks and the sweep", 13, false, true},
        {"13 clicks one a callback", 13, true, true}, {"60 clicks one a callback", 60, true, false},
        {"200 clicks at once", 200, false, true},
    };
    for (const Case& c : cases) {
        VoiceMixer mixer(RATE);
        if (c.withSweep) {
            mixer.Play(sweep);
        }
        std::vector<float> out;
        std::vector<float> block(BLOCK);
        for (int k = 0; k < c.clicks || out.size() < sweep.size(); ++k) {
            const int now = c.spreadOver ? 1 : (k == 0 ? c.clicks : 0);
            for (int n = 0; n < now && k < c.clicks; ++n) {
                mixer.Play(click);
                mixer.Play(sw);
            }
            mixer.Mix(block.data(), BLOCK);
            out.insert(out.end(), block.begin(), block.end());
        }
        EXPECT_LE(mixer.ActiveVoices(), VoiceMixer::MAX_VOICES) << c.name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return std::isfinite(s); })) << c.name;
        EXPECT_LE(Peak(out), VoiceMixer::LIMIT) << c.name;
        EXPECT_GT(Peak(out), 0.25F) << c.name;
    }
}

// An overloaded mix is turned down, not squared off: what comes out is still the same sine, so the
// part of it that is not that sine (the distortion) stays small. Clamping it would leave about 3%.
TEST(VoiceMixer, ALoudMixIsTurnedDownRatherThanClipped) {
    VoiceMixer mixer(RATE);
    const auto clip = Sine(500.0F, 0.95F, 0.3F);
    for (int n = 0; n < 8; ++n) {
        mixer.Play(clip);
    }
    const auto out = MixBlocks(mixer, clip.size() / BLOCK + 1);
    // Past the limiter's first reaction, fit the sine by least squares and measure what is left.
    const std::size_t from = RATE / 20;
    const std::size_t to = clip.size() - RATE / 20;
    double along = 0.0;
    double norm = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        along += static_cast<double>(out[i]) * clip[i];
        norm += static_cast<double>(clip[i]) * clip[i];
    }
    const double scale = along / norm;
    double residual = 0.0;
    double energy = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double rest = out[i] - scale * clip[i];
        residual += rest * rest;
        energy += static_cast<double>(out[i]) * out[i];
    }
    EXPECT_LE(Peak(out), VoiceMixer::LIMIT);
    EXPECT_GT(scale * 0.95, VoiceMixer::KNEE);
    EXPECT_LT(residual / energy, 1e-3);
}

TEST(VoiceMixer, ClipsStartedInOneCallbackShareAVoice) {
    VoiceMixer mixer(RATE);
    const auto click = SoundClips::Make(0, RATE);
    const auto sweep = SoundClips::Make(1, RATE);
    for (int n = 0; n < 13; ++n) {
        mixer.Play(click);
    }
    mixer.Play(sweep);
    EXPECT_EQ(mixer.ActiveVoices(), 2U);
    MixBlocks(mixer, 1);
    mixer.Play(click); // The first is under way: this one starts afresh beside it.
    EXPECT_EQ(mixer.ActiveVoices(), 3U);
}

// With every voice busy, a new clip takes the voice nearest its end and is heard in full; a long
// clip started first keeps sounding.
TEST(VoiceMixer, ANewClipTakesTheVoiceNearestItsEndWhenAllAreBusy) {
    VoiceMixer mixer(RATE);
    const auto sweep = Sine(200.0F, 0.01F, 1.0F);
    const auto drone = Sine(300.0F, 0.01F, 0.2F);
    mixer.Play(sweep);
    MixBlocks(mixer, 1);
    for (std::size_t n = 1; n < VoiceMixer::MAX_VOICES; ++n) {
        mixer.Play(drone);
        MixBlocks(mixer, 1);
    }
    ASSERT_EQ(mixer.ActiveVoices(), VoiceMixer::MAX_VOICES);
    const auto blip = Sine(1000.0F, 0.5F, 0.005F);
    mixer.Play(blip);
    EXPECT_EQ(mixer.ActiveVoices(), VoiceMixer::MAX_VOICES);
    const auto out = MixBlocks(mixer, 1);
    EXPECT_GT(Peak(out), 0.2F);
    // The blip has ended, and so have the drones by now; the long clip is still sounding.
    EXPECT_EQ(mixer.ActiveVoices(), VoiceMixer::MAX_VOICES - 1);
    MixBlocks(mixer, RATE / 4 / BLOCK);
    EXPECT_EQ(mixer.ActiveVoices(), 1U);
}

TEST(VoiceMixer, AnEmptyClipTakesNoVoice) {
    VoiceMixer mixer(RATE);
    const std::vector<float> empty;
    mixer.Play(empty);
    EXPECT_EQ(mixer.ActiveVoices(), 0U);
}

} // namespace
