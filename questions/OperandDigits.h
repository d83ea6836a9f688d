#pragma once

namespace CreateQuestions {

/// Digit counts of the two numbers of one question: one row of a generator's table.
struct OperandDigits {
    OperandDigits(int digi1, int digi2) : digi1(digi1), digi2(digi2) {}
    int digi1;
    int digi2;
};

} // namespace CreateQuestions
