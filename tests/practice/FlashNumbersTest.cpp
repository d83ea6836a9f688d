/*
 * Checks the runs of numbers drawn for flash practice, in two ways. Seeded sources test the rules
 * that hold for any run: digit count, no repeated size, and a running total that stays at 0 or
 * above. Scripted sources then fix the exact numbers and also the ranges asked for, which shows
 * how a draw leaves out the number before it and when a sign is drawn.
 */
#include "practice/FlashNumbers.h"

#include "platform/fakes/FakeRandom.h"
#include "questions/ScriptedRandom.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::ScriptedRandom;
using testing_support::WithRandom;

int DigitCount(int n) {
    // The sign is dropped first, since the minus in "-42" would count as a third digit.
    return static_cast<int>(std::to_string(std::abs(n)).size());
}

TEST(FlashNumbers, EveryRunKeepsItsDigitsNeverRepeatsAndNeverGoesBelowZero) {
    struct Case {
        FlashSetting setting;
    };
    const Case cases[] = {
        {{1, 30, 50, false}}, {{1, 30, 50, true}}, {{2, 15, 50, true}},
        {{3, 2, 50, true}},   {{4, 30, 50, true}}, {{4, 30, 50, false}},
    };
    for (const Case& c : cases) {
        // Subtractions are counted over all 200 seeds, because a single short run may happen to
        // have none.
        int negatives = 0;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            platform::FakeRandom random(seed);
            WithRandom installed(random);
            const std::vector<int> numbers = FlashNumbers::Draw(c.setting);
            ASSERT_EQ(numbers.size(), static_cast<std::size_t>(c.setting.count));
            ASSERT_GT(numbers.front(), 0);
            long total = 0;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                SCOPED_TRACE("digits " + std::to_string(c.setting.digits) + " seed " + std::to_string(seed) +
                             " number " + std::to_string(i));
                ASSERT_NE(numbers[i], 0);
                ASSERT_EQ(DigitCount(numbers[i]), c.setting.digits);
                if (i > 0) {
                    // Sizes are compared without their signs, so 5 followed by -5 is refused as
                    // well as 5 followed by 5.
                    ASSERT_NE(std::abs(numbers[i]), std::abs(numbers[i - 1]));
                }
                total += numbers[i];
                // The total is checked after each number, as a run could dip below zero and still
                // end above it.
                ASSERT_GE(total, 0);
                negatives += numbers[i] < 0 ? 1 : 0;
            }
            EXPECT_EQ(FlashNumbers::Total(numbers), total);
        }
        if (c.setting.subtraction) {
            EXPECT_GT(negatives, 0) << "digits " << c.setting.digits;
        } else {
            EXPECT_EQ(negatives, 0) << "digits " << c.setting.digits;
        }
    }
}

TEST(FlashNumbers, ScriptedDrawsGiveTheirNumbers) {
    struct Case {
        const char* what;
        FlashSetting setting;
        std::vector<int> script;
        std::vector<int> numbers;
        std::vector<std::pair<int, int>> ranges;
    };
    // In the subtraction script 4, 1, 3, 1, 1 the second and fourth values are sign draws from {0,
    // 2}, where 1 means subtract. The others give 4, -3 and -1, so the total goes 4, 1, 0.
    const Case cases[] = {
        // The draw after 5 skips 5: a 5 drawn from the eight values left stands for 6.
        {"additions", {1, 3, 50, false}, {5, 5, 3}, {5, 6, 3}, {{1, 10}, {1, 9}, {1, 9}}},
        // A subtraction draws only what the total covers, other than the number before: after 4,
        // 1 to 4 less 4; after 4 - 3 = 1, only 1 is left and the total ends at 0.
        {"subtractions",
         {1, 3, 50, true},
         {4, 1, 3, 1, 1},
         {4, -3, -1},
         {{1, 10}, {0, 2}, {1, 4}, {0, 2}, {1, 2}}},
        // With nothing to subtract no sign is drawn: after 1 the total covers only 1, the number before.
        {"nothing to subtract", {1, 2, 50, true}, {1, 1}, {1, 2}, {{1, 10}, {1, 9}}},
        {"too many digits is four",
         {9, 2, 50, false},
         {1000, 1000},
         {1000, 1001},
         {{1000, 10000}, {1000, 9999}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random(c.script);
        WithRandom installed(random);
        EXPECT_EQ(FlashNumbers::Draw(c.setting), c.numbers);
        // The ranges show what the numbers alone can't: that one value fewer is on offer after the
        // first draw, and that the sign draw is left out when nothing can be subtracted.
        EXPECT_EQ(random.ranges, c.ranges);
        EXPECT_TRUE(random.Exhausted());
        EXPECT_FALSE(random.outOfRange);
    }
}

} // namespace
