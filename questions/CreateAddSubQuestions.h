#pragma once

#include <string>
#include <vector>

namespace CreateQuestions {

/// Makes the questions of one add/subtract test: columns of `line` numbers of `digits` digits each,
/// pairwise different in magnitude, `signedqnum` of the `qnum` columns with exactly `signedlinenum`
/// subtracted lines (never the first) and a running total that never drops below 0.
class CreateAddSubQuestions {
public:
    /// Random draws a column with minus lines may take the plain way (fill, choose the minus lines,
    /// check the running total) before the hard-column sampler, which draws from the same
    /// distribution, takes over. The costliest grade of the scene averages about 700 draws a
    /// question and rarely 7,000.
    static constexpr long PLAIN_DRAWS = 20'000;
    /// Random draws allowed per question before the generator gives up: a safety net for a source
    /// that never gives what is needed. Sets at the edge of what is possible need far fewer — eight
    /// minus lines of two digits in ten, nine of three digits in ten, nine different one-digit lines
    /// with six minus lines: about 30,000 a question; fifteen minus lines in twenty two-digit lines
    /// about 400,000. Sets beyond even the sampler's reach, such as fifty minus lines in sixty, give
    /// up within a second.
    static constexpr long MAX_DRAWS = 20'000'000;

    /// One array per question, lines top to bottom, negative for a subtracted line. Draws from the
    /// engine's random source. Throws std::invalid_argument for parameters that no column can meet
    /// (see CheckParameters) and std::runtime_error when a question runs out of draws.
    static std::vector<std::vector<int>> CreateGrade(int digits, int line, int qnum, int signedqnum,
                                                     int signedlinenum);

    /// Why no test can be made from these parameters, or empty when one can.
    static std::string CheckParameters(int digits, int line, int qnum, int signedqnum, int signedlinenum);
};

} // namespace CreateQuestions
