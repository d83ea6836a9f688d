#pragma once

#include "platform/DateTime.h"
#include "storage/RecordFields.h"

#include <tuple>
#include <vector>

/// One question of the mistake notebook: what was asked, what was answered the last time it went
/// wrong, and how far it has come towards leaving the notebook.
struct NotebookEntry {
    /// The add/subtract lines top to bottom (negative when subtracted), or the two operands.
    std::vector<int> question;
    /// 0 add/subtract, 1 multiplication, 2 division.
    int kind = 0;
    /// 1 (highest) to 10, the grade of the test it went wrong in last.
    int grade = 10;
    /// The last wrong answer; -1 when the time ran out before one was given.
    int answer = -1;
    int rightAnswer = 0;
    /// When it last went wrong (local time).
    platform::DateTime date;
    /// How many times it went wrong.
    int count = 1;
    /// Days (at most one a day) on which it was answered right since it came in.
    int rightDays = 0;
    /// The calendar date of the last right answer; unset (year 1) before the first.
    platform::DateTime lastRightDate;

    static constexpr const char* RECORD_NAME = "NotebookEntry";
    static constexpr auto RecordFields() {
        return std::tuple{RecordField{"question", &NotebookEntry::question},
                          RecordField{"kind", &NotebookEntry::kind},
                          RecordField{"grade", &NotebookEntry::grade},
                          RecordField{"answer", &NotebookEntry::answer},
                          RecordField{"rightAnswer", &NotebookEntry::rightAnswer},
                          RecordField{"date", &NotebookEntry::date},
                          RecordField{"count", &NotebookEntry::count},
                          RecordField{"rightDays", &NotebookEntry::rightDays},
                          RecordField{"lastRightDate", &NotebookEntry::lastRightDate}};
    }
    friend bool operator==(const NotebookEntry&, const NotebookEntry&) = default;
};
