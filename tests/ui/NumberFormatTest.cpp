/*
 * Checks the comma grouping of ints, from zero to both ends of the range.
 */
#include "ui/NumberFormat.h"

#include <climits>
#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(NumberFormat, GroupedFormHasCommasBetweenThousands) {
    // The short negative cases show that the sign is not counted as a digit: -999999 must not
    // become "-,999,999". INT_MIN is listed because its magnitude does not fit in an int.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {-2500, "-2,500"},
                                                 {1234567, "1,234,567"},
                                                 {-999999, "-999,999"},
                                                 {INT_MAX, "2,147,483,647"},
                                                 {INT_MIN, "-2,147,483,648"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatGrouped(value), text);
    }
}

} // namespace
