/*
 * Reduces the history to tests per day and day streaks. One pass over the lines fills the daily
 * counts and collects the active days; these are then sorted and stripped of duplicates so that
 * streaks can be read off neighbouring values. Practice rounds count towards streaks but not
 * towards the daily tests.
 */
#include "grading/ProgressChart.h"

#include <algorithm>
#include <cstdint>

namespace {

// Whole days, with the time of day dropped: 23:59 and 00:01 the next morning are one day apart.
std::int64_t DayNumber(const platform::DateTime& date) {
    return date.Ticks() / platform::DateTime::TICKS_PER_DAY;
}

} // namespace

ProgressChart ProgressChart::From(const std::vector<HistoryLine>& history, const platform::DateTime& today) {
    ProgressChart chart;
    const std::int64_t todayNumber = DayNumber(today);
    std::vector<std::int64_t> activeDays;
    activeDays.reserve(history.size());
    for (const HistoryLine& line : history) {
        const std::int64_t day = DayNumber(line.date);
        // Also keeps `ago` from going negative, which would index past the end of the array.
        if (day > todayNumber) {
            continue;
        }
        activeDays.push_back(day);
        const std::int64_t ago = todayNumber - day;
        if (!line.practice && ago < DAYS) {
            // Today lands in slot 29, yesterday in 28, and 29 days ago in 0.
            chart.testsPerDay[static_cast<std::size_t>(DAYS - 1 - ago)] += 1;
        }
    }
    // The history is kept in the order lines came in, which a clock set back may have mixed.
    std::sort(activeDays.begin(), activeDays.end());
    activeDays.erase(std::unique(activeDays.begin(), activeDays.end()), activeDays.end());

    int run = 0;
    for (std::size_t i = 0; i < activeDays.size(); ++i) {
        // Active days 5, 6 and 8 give runs of 1, 2 and 1, so the longest is 2.
        run = i > 0 && activeDays[i] == activeDays[i - 1] + 1 ? run + 1 : 1;
        chart.longestStreak = std::max(chart.longestStreak, run);
    }
    // `run` now belongs to the last active day. If that day is before yesterday, the streak stays
    // 0.
    if (!activeDays.empty() && activeDays.back() >= todayNumber - 1) {
        chart.streak = run;
    }
    return chart;
}
