#pragma once

#include "questions/QuestionDraws.h"

#include <vector>

namespace CreateQuestions {

/// Draws add/subtract columns with minus lines for parameter sets where the plain algorithm's tries
/// almost never keep the rules: sets whose minus lines must be among the smallest values and whose
/// plus lines among the largest, or whose lines must use up nearly every value of their digits.
///
/// Why it may stand in for the plain algorithm: every try draws from the plain algorithm's
/// distribution restricted to what it keeps, so a kept column is, exactly as there, any column that
/// keeps the rules with equal probability (up to the 30-bit resolution of the uniform numbers the
/// lean uses). The tries alternate between two kinds, each good where the other is poor; a first
/// success from either is still uniform, because every try is independent and uniform once kept.
class HardColumnSampler {
public:
    /// Values in [low, high); `line` lines in a column, `minusLines` of them minus lines.
    HardColumnSampler(int low, int high, int line, int minusLines);

    /// One try; true when `column` now holds a column that keeps the rules (negative = minus line).
    bool TryColumn(std::vector<int>& column, QuestionDraws& draws);

    /// The lean of the leaning try (per unit of value, 0 for none).
    double lean() const { return _theta; }

private:
    /// A try with plus values leaning to the top of the range and minus values to the bottom.
    bool TryLeaning(std::vector<int>& column, QuestionDraws& draws);
    /// A try with distinct uniform values and a uniform choice of the minus lines.
    bool TryShuffled(std::vector<int>& column, QuestionDraws& draws);
    /// An offset 0..range-1 from the cut geometric distribution, mostly small.
    int SmallOffset(QuestionDraws& draws) const;
    /// A value of the range not yet in column[0..filled), uniformly.
    int DistinctValue(const std::vector<int>& column, std::size_t filled, QuestionDraws& draws);
    static double Uniform(QuestionDraws& draws);

    /// The smallest value.
    int _low;
    /// How many values there are: high - low.
    int _range;
    int _plusLines;
    int _minusLines;
    /// The lean: an offset o is e^(-theta * o) times as likely as offset 0.
    double _theta = 0.0;
    /// 1 - e^(-theta * range), kept for the offset draws.
    double _cutMass = 1.0;
    /// Whether the next try is a leaning one.
    bool _leaningNext = true;
    /// Every offset of a small range, made at the first shuffled try, as the last one left them.
    std::vector<int> _pool;
    /// The magnitudes of a leaning try's column, sorted to find repeats.
    std::vector<int> _sorted;
    /// Which lines of a shuffled try are minus lines.
    std::vector<bool> _minus;
};

} // namespace CreateQuestions
