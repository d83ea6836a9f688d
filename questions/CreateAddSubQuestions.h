#pragma once

#include <string>
#include <vector>

namespace CreateQuestions {

/// Makes the questions of one add/subtract test: columns of `line` numbers of `digits` digits each,
/// pairwise different in magnitude, `signedqnum` of the `qnum` columns with exactly `signedlinenum`
/// subtracted lines (never the first) and a running total that never drops below 0.
class CreateAddSubQuestions {
public:
    /// Random draws allowed per question (and for choosing the questions with minus lines) before the
    /// generator gives up: a column restarted on a repeated value or discarded for a negative running
    /// total is drawn again, and some parameter sets almost never succeed. The costliest grade of the
    /// scene (eight different one-digit lines) averages about 700 draws a question, rarely 7,000.
    static constexpr long MAX_DRAWS = 2'000'000;

    /// One array per question, lines top to bottom, negative for a subtracted line. Draws from the
    /// engine's random source. Throws std::invalid_argument for parameters that no column can meet
    /// (see CheckParameters) and std::runtime_error when a question runs out of draws.
    static std::vector<std::vector<int>> CreateGrade(int digits, int line, int qnum, int signedqnum,
                                                     int signedlinenum);

    /// Why no test can be made from these parameters, or empty when one can.
    static std::string CheckParameters(int digits, int line, int qnum, int signedqnum, int signedlinenum);
};

} // namespace CreateQuestions
