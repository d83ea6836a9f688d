#pragma once

#include <vector>

/// One asked question of a test: its operands and the user's answer. The test runs make lists of
/// it and the result windows read them; each test run names it as its own nested type.
struct DoQuestionList {
    /// The add/subtract lines top to bottom (negative for a subtracted line), or the two operands
    /// of a multiplication or division.
    std::vector<int> question;
    /// 0 until answered, then the submitted value; -1 when the time ran out first.
    int answer = 0;
};
