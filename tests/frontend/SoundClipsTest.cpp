#include "frontend/sound/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using sound::SoundClips;

TEST(SoundClips, EveryClipIsShortAudibleAndEndsInSilence) {
    constexpr int RATE = 48000;
    for (int id = 0; id < SoundClips::COUNT; ++id) {
        const auto samples = SoundClips::Make(id, RATE);
        ASSERT_FALSE(samples.empty()) << "clip " << id;
        EXPECT_LT(samples.size(), static_cast<std::size_t>(RATE)) << "clip " << id;
        float peak = 0.0F;
        for (float s : samples) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.1F) << "clip " << id;
        EXPECT_LE(peak, 1.0F) << "clip " << id;
        EXPECT_LT(std::abs(samples.back()), 1e-3F) << "clip " << id;
    }
}

TEST(SoundClips, TheSweepOutlastsTheClickAndUnknownIdsAreEmpty) {
    EXPECT_GT(SoundClips::Make(1, 44100).size(), 4 * SoundClips::Make(0, 44100).size());
    EXPECT_TRUE(SoundClips::Make(-1, 44100).empty());
    EXPECT_TRUE(SoundClips::Make(SoundClips::COUNT, 44100).empty());
    EXPECT_TRUE(SoundClips::Make(0, 0).empty());
}

} // namespace
