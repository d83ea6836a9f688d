/*
 * Checks the conversion between float colours and four-byte ones, in which a channel is scaled by
 * 255, rounded to the nearest byte and held within 0 to 255.
 */
#include "platform/Color.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using platform::Color;
using platform::Color32;

TEST(Color32, FromColorRoundsToTheNearestByteAndClampsTheRest) {
    struct Case {
        float channel;
        std::uint8_t expected;
    };
    // 0.5 * 255 is 127.5 and goes up to 128, and the two values around 0.5 / 255 fall on either
    // side of the first rounding step. NaN has no nearest byte, so 0 is fixed as its result.
    const Case cases[] = {
        {0.0F, 0},
        {1.0F, 255},
        {0.5F, 128},
        {0.2F, 51},
        {0.499F / 255.0F, 0},
        {0.501F / 255.0F, 1},
        {-0.3F, 0},
        {1.7F, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
        {-std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case& c : cases) {
        const Color32 bytes = Color32::FromColor({c.channel, c.channel, c.channel, c.channel});
        EXPECT_EQ(bytes, (Color32{c.expected, c.expected, c.expected, c.expected})) << c.channel;
    }
}

TEST(Color32, EveryByteSurvivesTheTripThroughFloats) {
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        // Green runs down while red and blue run up, so green swapped with another channel would
        // show.
        const Color32 colour{byte, static_cast<std::uint8_t>(255 - value), byte, 255};
        EXPECT_EQ(Color32::FromColor(colour.ToColor()), colour) << value;
    }
}

TEST(Color32, AChannelJustBelowHalfAByteRoundsDown) {
    // 255 times it is the float just below 0.5, which plus 0.5 makes 1.0 in float arithmetic.
    constexpr float JUST_BELOW_HALF = 0x1.0101p-9F;
    // Confirms the premise first: at 0.5 or more the right byte would be 1, not 0.
    ASSERT_LT(JUST_BELOW_HALF * 255.0F, 0.5F);
    EXPECT_EQ(Color32::FromColor({JUST_BELOW_HALF, 0.0F, 0.0F, 1.0F}).r, 0);
}

} // namespace
