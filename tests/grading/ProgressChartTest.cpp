/*
 * Checks what ProgressChart::From works out from a history and a given day: tests per day, the
 * current run of days and the longest run. Practice rounds are left out of the counts but keep a
 * run going. The day is passed in, so the results do not depend on the clock.
 */
#include "grading/ProgressChart.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::DateTime;
using platform::DateTimeKind;

const DateTime TODAY = DateTime::FromDate(2026, 4, 30);

// A negative daysAgo gives a later day: -1 is 1 May. The hour stays as given, so (29, 0) is
// midnight at the start of 1 April.
HistoryLine TestLine(int daysAgo, int hour = 12) {
    return {.date = DateTime::FromCivil(2026, 4, 30, hour, 0, 0, 0, DateTimeKind::Local).AddDays(-daysAgo),
            .kind = 0,
            .grade = 10,
            .score = 8,
            .seconds = 100,
            .practice = false};
}

HistoryLine Practice(int daysAgo) {
    HistoryLine line = TestLine(daysAgo);
    line.practice = true;
    return line;
}

TEST(ProgressChart, CountsTheTestsOfEachOfTheLastThirtyDaysOldestFirst) {
    const std::vector<HistoryLine> history = {TestLine(40), TestLine(29, 0), TestLine(29, 23), TestLine(10),
                                              TestLine(3),  Practice(3),     TestLine(0),      TestLine(-1)};
    const ProgressChart chart = ProgressChart::From(history, TODAY);
    // A day's index is 29 minus its days ago, so the line from 40 days ago falls before the array
    // and must be dropped.
    std::array<int, 30> expected{};
    expected[0] = 2;  // 29 days ago, at midnight and late that evening
    expected[19] = 1; // 10 days ago
    expected[26] = 1; // 3 days ago: the practice round is no test
    expected[29] = 1; // today; tomorrow's line counts nowhere
    EXPECT_EQ(chart.testsPerDay, expected);
}

TEST(ProgressChart, TheStreakRunsUpToTodayOrYesterdayAndTheLongestIsKept) {
    struct Case {
        const char* what;
        std::vector<HistoryLine> history;
        int streak;
        int longest;
    };
    // A run that reaches yesterday still stands: days 2 and 1 give 2. With days 9 to 6 and then
    // day 2, neither today nor yesterday has a line, so the streak is 0 while the longest is 4.
    // Two lines on one day count as one day.
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0},
        {"today only", {TestLine(0)}, 1, 1},
        {"a practice round keeps the run", {TestLine(2), Practice(1), TestLine(0)}, 3, 3},
        {"none yet today", {TestLine(2), TestLine(1)}, 2, 2},
        {"broken two days ago", {TestLine(9), TestLine(8), TestLine(7), TestLine(6), TestLine(2)}, 0, 4},
        {"lines out of order, twice a day",
         {TestLine(0), TestLine(1), TestLine(1), TestLine(2), TestLine(5)},
         3,
         3},
    };
    for (const Case& c : cases) {
        const ProgressChart chart = ProgressChart::From(c.history, TODAY);
        EXPECT_EQ(chart.streak, c.streak) << c.what;
        EXPECT_EQ(chart.longestStreak, c.longest) << c.what;
    }
}

} // namespace
