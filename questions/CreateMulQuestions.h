#pragma once

#include "questions/OperandDigits.h"

#include <vector>

namespace CreateQuestions {

/// Makes the ten questions of one multiplication test: the grade group's table of factor sizes in a
/// random order, factors that never end in 0, and no ordered pair twice.
class CreateMulQuestions {
public:
    /// Digit counts of the first factor and the second factor of one question.
    using DigitsTable = OperandDigits;

    /// Random draws allowed per question before the generator gives up; a working source needs a
    /// handful.
    static constexpr long MAX_DRAWS = 1'000'000;

    static const std::vector<DigitsTable> g0102tbl;
    static const std::vector<DigitsTable> g0304tbl;
    static const std::vector<DigitsTable> g0506tbl;
    static const std::vector<DigitsTable> g0708tbl;
    static const std::vector<DigitsTable> g0910tbl;
    /// The five tables, index 0 for grades 1-2 to index 4 for grades 9-10.
    static const std::vector<std::vector<DigitsTable>> gtbl;

    /// Pairs (first factor, second factor) in question order; `qnum` is not used, the table decides.
    /// Throws std::out_of_range for a grade outside 1-10.
    static std::vector<std::vector<int>> CreateQuestions(int grade, int qnum);
};

} // namespace CreateQuestions
