/*
 * Pins down the ladder of flash levels: its two ends, the step from each level to the next, and
 * the way back from a setting to its level. Of takes a level off the ladder as the nearest end,
 * while LevelOf gives 0 for a setting that is on no level.
 */
#include "practice/FlashLevels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FlashLevels, TheLadderRunsFromThreeOneDigitNumbersInFiveSecondsToFifteenOfThreeDigitsIn1Point6) {
    EXPECT_EQ(FlashLevels::Of(1), (FlashSetting{1, 3, 50, false}));
    EXPECT_EQ(FlashLevels::Of(FlashLevels::COUNT), (FlashSetting{3, 15, 16, false}));
    EXPECT_EQ(FlashLevels::COUNT, 20);
    EXPECT_EQ(FlashLevels::Of(0), FlashLevels::Of(1));
    EXPECT_EQ(FlashLevels::Of(-7), FlashLevels::Of(1));
    EXPECT_EQ(FlashLevels::Of(21), FlashLevels::Of(20));
}

TEST(FlashLevels, EachLevelIsAValidSettingHarderThanTheOneBelowAndKnownByItsSetting) {
    for (int level = 1; level <= FlashLevels::COUNT; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const FlashSetting setting = FlashLevels::Of(level);
        EXPECT_EQ(setting.Clamped(), setting);
        EXPECT_FALSE(setting.subtraction);
        EXPECT_EQ(FlashLevels::LevelOf(setting), level);
        if (level == 1) {
            continue;
        }
        const FlashSetting below = FlashLevels::Of(level - 1);
        // More digits may come with a slower pace; otherwise the numbers come faster or there are more.
        if (setting.digits == below.digits) {
            // Pace is tenths of a second per number, so smaller is harder: 50 / 3 is about 16.7 at
            // level 1 and 16 / 15 about 1.07 at the top. At an equal pace only a longer run counts
            // as harder.
            const double pace = static_cast<double>(setting.tenths) / setting.count;
            const double paceBelow = static_cast<double>(below.tenths) / below.count;
            EXPECT_TRUE(pace < paceBelow || (pace == paceBelow && setting.count > below.count));
            EXPECT_GE(setting.count, below.count);
        } else {
            EXPECT_EQ(setting.digits, below.digits + 1);
        }
    }
    // These are level 1's values with subtraction switched on, which is enough to take the setting
    // off the ladder.
    EXPECT_EQ(FlashLevels::LevelOf({1, 3, 50, true}), 0);
    EXPECT_EQ(FlashLevels::LevelOf({4, 30, 600, false}), 0);
}

} // namespace
