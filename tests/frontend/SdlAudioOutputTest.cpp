/*
 * Runs a real SDL audio device against a file and follows it from open and paused to closed,
 * reopened by a clip, and closed again. Repeated calls to Rest drive the pausing and closing, and
 * their results tell the caller how long to wait. The samples SDL wrote are then compared with the
 * clip made directly, to show that reopening loses none of its beginning.
 */
#include "frontend/desktop/SdlAudioOutput.h"

#include "frontend/sound/SoundClips.h"
#include "frontend/sound/VoiceMixer.h"
#include "platform/Audio.h"
#include "platform/fakes/FakeServices.h"
#include "support/TemporaryDirectory.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<float> ReadSamples(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<float> samples;
    float sample = 0.0F;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof(sample))) {
        samples.push_back(sample);
    }
    return samples;
}

// Gives samples.size() when all is silence, so callers must check the index before reading there.
std::size_t FirstSound(const std::vector<float>& samples) {
    std::size_t i = 0;
    while (i < samples.size() && samples[i] == 0.0F) {
        ++i;
    }
    return i;
}

// SDL's disk driver writes what the device plays to a file, at the pace of a real device.
TEST(SdlAudioOutputTest, RestsPausedThenClosedAndTheNextClipPlaysFromItsFirstSample) {
    const testing_support::TemporaryDirectory directory("soroban-audio");
    const std::filesystem::path played = std::filesystem::path(directory.path()) / "played.raw";
    // Both variables must be set before the device is opened, since SDL picks its driver and
    // output file from them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    platform::FakeServices services;
    constexpr Uint32 CLOSE_AFTER_MS = 200;
    desktop::SdlAudioOutput audio(CLOSE_AFTER_MS);
    audio.Open();
    if (!audio.deviceOpen()) {
        GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    EXPECT_FALSE(audio.playing()) << "a device opens paused";
    // While paused, Rest gives the milliseconds left until closing, here 1 to 200. It gives
    // SOUNDING_POLL_MS while a clip sounds and -1 once the device is closed.
    const int wait = audio.Rest();
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, static_cast<int>(CLOSE_AFTER_MS));
    EXPECT_TRUE(audio.deviceOpen());
    SDL_Delay(CLOSE_AFTER_MS + 50);
    EXPECT_EQ(audio.Rest(), -1);
    EXPECT_FALSE(audio.deviceOpen()) << "silent for the whole delay, the device is closed";

    constexpr int CLIP = 0;
    audio.PlayOneShot(platform::AudioClip{CLIP, "click"});
    EXPECT_TRUE(audio.playing());
    // While the clip sounds the device is left to play; once it is over, the device is paused.
    int rested = desktop::SdlAudioOutput::SOUNDING_POLL_MS;
    // The limit of 200 polls, 20 ms apart, ends the loop after about four seconds if the clip
    // never finishes.
    for (int polls = 0; rested == desktop::SdlAudioOutput::SOUNDING_POLL_MS && polls < 200; ++polls) {
        SDL_Delay(20);
        rested = audio.Rest();
    }
    EXPECT_FALSE(audio.playing());
    SDL_Delay(CLOSE_AFTER_MS + 50);
    EXPECT_EQ(audio.Rest(), -1);

    // The reopened device wrote the clip whole: its first sample is the first sound written.
    const std::vector<float> clip = sound::SoundClips::Make(CLIP, desktop::SdlAudioOutput::SAMPLE_RATE);
    const std::vector<float> output = ReadSamples(played);
    const std::size_t clipStart = FirstSound(clip);
    const std::size_t outputStart = FirstSound(output);
    // A wholly silent clip would leave the loop below nothing to compare.
    ASSERT_LT(clipStart, clip.size());
    ASSERT_GE(output.size(), outputStart + clip.size() - clipStart);
    // Both sides start at their first sound, so silence written before the clip does not matter.
    // With starts of 3 and 1003, output[1003] is held against clip[3] times the mixer's gain.
    for (std::size_t i = 0; i + clipStart < clip.size(); ++i) {
        ASSERT_NEAR(output[outputStart + i], clip[clipStart + i] * sound::VoiceMixer::VOICE_GAIN, 1e-4F)
            << "sample " << i;
    }
}

} // namespace
