#pragma once

#include "questions/QuestionDraws.h"

#include <vector>

namespace CreateQuestions {

/// Draws add/subtract columns with minus lines for parameter sets where the plain algorithm's tries
/// almost never keep the rules: sets whose minus lines must be among the smallest values and whose
/// plus lines among the largest, or whose lines must use up nearly every value of their digits.
///
/// Every try below draws from the plain algorithm's distribution restricted to what it keeps, so a
/// kept column is, exactly as there, any column that keeps the rules with equal probability
/// (up to the 30-bit resolution of the uniform numbers the lean uses). The tries alternate between
/// two kinds, each good where the other is poor; a first success from either is still uniform,
/// because every try is independent and uniform once kept.
///
/// Leaning try: plus values drawn towards the top of the range and minus values towards the bottom
/// (geometric distributions cut to the range, leaning so that the expected total is 0), kept with
/// the probability that cancels the lean, and only with a total at or above 0 and pairwise different
/// values; then put in a uniformly random order, kept if no running total drops below 0. A set whose
/// total is at or above 0 has an order that works (start after its lowest running total), so at
/// least one order in `line` does.
///
/// Shuffled try: pairwise different values drawn without replacement (no restarts on repeats), a
/// uniform choice of the minus lines among the lines after the first, kept if no running total
/// drops below 0.
class HardColumnSampler {
public:
    HardColumnSampler(int low, int high, int line, int minusLines);

    /// One try; true when `column` now holds a column that keeps the rules (negative = minus line).
    bool TryColumn(std::vector<int>& column, QuestionDraws& draws);

    /// The lean of the leaning try, 0 for none.
    double lean() const { return _theta; }

private:
    bool TryLeaning(std::vector<int>& column, QuestionDraws& draws);
    bool TryShuffled(std::vector<int>& column, QuestionDraws& draws);
    /// An offset 0..range-1 from the cut geometric distribution, mostly small.
    int SmallOffset(QuestionDraws& draws) const;
    /// A value of the range not yet in column[0..filled), uniformly.
    int DistinctValue(const std::vector<int>& column, std::size_t filled, QuestionDraws& draws);
    static double Uniform(QuestionDraws& draws);

    int _low;
    int _range;
    int _plusLines;
    int _minusLines;
    double _theta = 0.0;
    /// 1 - e^(-theta * range), kept for the offset draws.
    double _cutMass = 1.0;
    bool _leaningNext = true;
    /// Every offset of a small range, made at the first shuffled try, in the order the last one left them.
    std::vector<int> _pool;
    std::vector<int> _sorted;
    std::vector<bool> _minus;
};

} // namespace CreateQuestions
