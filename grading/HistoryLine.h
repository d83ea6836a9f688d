#pragma once

#include "platform/DateTime.h"
#include "storage/RecordFields.h"

#include <tuple>

/// One finished test (its results were shown) or one practice round of the mistake notebook.
struct HistoryLine {
    /// When the results were shown (local time).
    platform::DateTime date;
    /// 0 add/subtract, 1 multiplication, 2 division; -1 for a practice round, which mixes them.
    int kind = 0;
    /// 1 (highest) to 10; 0 for a practice round.
    int grade = 10;
    /// Right answers.
    int score = 0;
    /// Seconds from the first question to the results; 0 for a practice round, which has no clock.
    int seconds = 0;
    bool practice = false;

    static constexpr const char* RECORD_NAME = "HistoryLine";
    static constexpr auto RecordFields() {
        return std::tuple{
            RecordField{"date", &HistoryLine::date},       RecordField{"kind", &HistoryLine::kind},
            RecordField{"grade", &HistoryLine::grade},     RecordField{"score", &HistoryLine::score},
            RecordField{"seconds", &HistoryLine::seconds}, RecordField{"practice", &HistoryLine::practice}};
    }
    friend bool operator==(const HistoryLine&, const HistoryLine&) = default;
};
