/*
 * Checks the small integer helpers for splitting times and digits, the pair that shows and hides
 * an object through its UIGroup, and the power of ten at the edges of int.
 */
#include "ui/Misc.h"

#include "platform/Scene.h"
#include "platform/ui/UIGroup.h"
#include "ui/PowerOfTen.h"

#include <gtest/gtest.h>

namespace {

TEST(Misc, TimeRoutinesSplitTicksIntoMinutesSecondsAndHundredths) {
    struct Case {
        int ticks, minutes, seconds, hundredths;
    };
    // A tick is 10 ms, so 6000 make a minute. 12345 leaves 345 after two minutes, which is 3
    // seconds and 45 hundredths.
    for (const Case c :
         {Case{0, 0, 0, 0}, Case{6000, 1, 0, 0}, Case{12345, 2, 3, 45}, Case{5999, 0, 59, 99}}) {
        EXPECT_EQ(Misc::GetMinitFrom10msTime(c.ticks), c.minutes) << c.ticks;
        EXPECT_EQ(Misc::GetSecFrom10msTime(c.ticks), c.seconds) << c.ticks;
        EXPECT_EQ(Misc::Get10mSecFrom10msTime(c.ticks), c.hundredths) << c.ticks;
    }
}

TEST(Misc, GetDigitNumCountsTheDigitsOfTheMagnitude) {
    struct Case {
        int value, digits;
    };
    // Zero counts as having no digits, and a minus sign is not counted. The smallest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    for (const Case c : {Case{0, 0}, Case{7, 1}, Case{100, 3}, Case{-45, 2}, Case{2147483647, 10},
                         Case{-2147483647 - 1, 10}}) {
        EXPECT_EQ(Misc::GetDigitNum(c.value), c.digits) << c.value;
    }
}

TEST(Misc, GetNumByDigitTakesOneDecimalDigit) {
    EXPECT_EQ(Misc::GetNumByDigit(0, 1234), 4);
    EXPECT_EQ(Misc::GetNumByDigit(3, 1234), 1);
    EXPECT_EQ(Misc::GetNumByDigit(4, 1234), 0);
    // Digits are counted from 0 at the right, and the digit keeps the number's sign: position 1 of
    // -45 is -4.
    EXPECT_EQ(Misc::GetNumByDigit(1, -45), -4);
    EXPECT_EQ(Misc::GetNumByDigit(9, 2000000000), 2);
}

TEST(Misc, DisableHidesAndLetsInputThroughButKeepsInteractableOn) {
    platform::Scene scene;
    auto& panel = scene.CreateObject("panel");
    auto& group = panel.AddComponent<platform::UIGroup>();
    // Starting from false shows that SetObjectDisable turns interactable on itself instead of
    // leaving it alone.
    group.interactable = false;
    Misc::SetObjectDisable(panel);
    EXPECT_EQ(group.alpha(), 0.0F);
    EXPECT_TRUE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_TRUE(panel.activeSelf());
    Misc::SetObjectEnable(panel);
    EXPECT_EQ(group.alpha(), 1.0F);
    EXPECT_TRUE(group.blocksRaycasts);
}

TEST(PowerOfTen, APowerPastTheIntRangeGivesZeroRatherThanAnOverflowedConversion) {
    struct Case {
        int exponent, power;
    };
    for (const Case c : {Case{0, 1}, Case{1, 10}, Case{9, 1000000000}, Case{10, 0}, Case{400, 0}, Case{-1, 0}}) {
        EXPECT_EQ(PowerOfTen(c.exponent), c.power) << c.exponent;
    }
    // The tenth power does not fit in an int and comes back as 0, so the digit lookup must give 0
    // for it and not divide by it.
    EXPECT_EQ(Misc::GetNumByDigit(10, 2147483647), 0);
}

} // namespace
