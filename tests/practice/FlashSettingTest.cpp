/*
 * Checks that Clamped brings digits, count and time into range, and raises the time when the count
 * calls for more.
 */
#include "practice/FlashSetting.h"

#include <gtest/gtest.h>

namespace {

TEST(FlashSetting, ClampingKeepsEveryValueInItsRangeAndGivesEachNumberItsLeastTime) {
    struct Case {
        FlashSetting given;
        FlashSetting clamped;
    };
    // Each number needs at least half a tenth, rounded up: 20 numbers fit in 10 tenths, but 21
    // need 10.5 and so get 11. The count is clamped first, so 99 numbers become 30 and get 15.
    const Case cases[] = {
        {{1, 3, 50, true}, {1, 3, 50, true}},       {{0, 1, 9, false}, {1, 2, 10, false}},
        {{5, 31, 601, false}, {4, 30, 600, false}}, {{2, 20, 10, false}, {2, 20, 10, false}},
        {{2, 21, 10, false}, {2, 21, 11, false}},   {{2, 30, 14, false}, {2, 30, 15, false}},
        {{2, 99, 10, false}, {2, 30, 15, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.given.Clamped(), c.clamped)
            << c.given.digits << " " << c.given.count << " " << c.given.tenths;
    }
}

} // namespace
