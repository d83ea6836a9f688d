#pragma once

#include "grading/HistoryLine.h"
#include "platform/DateTime.h"

#include <array>
#include <vector>

/// What the progress page draws from the history, counted by calendar day of the local clock.
struct ProgressChart {
    static constexpr int DAYS = 30;

    /// Tests (not practice rounds) finished on each of the last DAYS days, the oldest day first and
    /// `today` last. Lines dated after today count for nothing.
    std::array<int, DAYS> testsPerDay{};
    /// Days in a row, up to today, with at least one test or practice round; a day without one
    /// yet today does not break the run that ended yesterday.
    int streak = 0;
    int longestStreak = 0;

    static ProgressChart From(const std::vector<HistoryLine>& history, const platform::DateTime& today);
};
