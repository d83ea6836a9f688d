#include "questions/HardColumnSampler.h"

#include "questions/RunningTotalStaysAtOrAboveZero.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace CreateQuestions {

namespace {

/// Mean of an offset 0..range-1 drawn with probability proportional to e^(-theta * offset).
double MeanOffset(double theta, int range) {
    if (theta * range < 1e-9) {
        return (range - 1) * 0.5;
    }
    return 1.0 / std::expm1(theta) - range / std::expm1(theta * range);
}

constexpr double MAX_THETA = 60.0;
constexpr int UNIFORM_STEPS = 1 << 30;
/// Ranges up to this size keep a pool of their values for draws without replacement.
constexpr int POOL_LIMIT = 1 << 16;

} // namespace

HardColumnSampler::HardColumnSampler(int low, int high, int line, int minusLines)
    : _low(low), _range(high - low), _plusLines(line - minusLines), _minusLines(minusLines) {
    // Minus values are low + a small offset and plus values high - 1 - a small offset; the lean
    // makes the expected total 0 where it is below 0 without one.
    const double target =
        ((static_cast<double>(_plusLines) - _minusLines) * low + _plusLines * (_range - 1.0)) / line;
    if (target < (_range - 1) * 0.5) {
        double lowTheta = 0.0;
        double highTheta = MAX_THETA;
        if (target > 0.0) {
            for (int step = 0; step < 200; ++step) {
                const double mid = (lowTheta + highTheta) * 0.5;
                (MeanOffset(mid, _range) > target ? lowTheta : highTheta) = mid;
            }
        }
        _theta = highTheta;
    }
    _cutMass = -std::expm1(-_theta * _range);
}

bool HardColumnSampler::TryColumn(std::vector<int>& column, QuestionDraws& draws) {
    _leaningNext = !_leaningNext;
    return _leaningNext ? TryShuffled(column, draws) : TryLeaning(column, draws);
}

// Plus values are drawn towards the top of the range and minus values towards the bottom (geometric
// distributions cut to the range, leaning so that the expected total is 0) and kept with the
// probability that cancels the lean, with a total at or above 0 and pairwise different values; then
// shuffled, and kept if no running total drops below 0. A set with a total at or above 0 has an
// order that works (start after its lowest running total), so at least one order in `line` does.
bool HardColumnSampler::TryLeaning(std::vector<int>& column, QuestionDraws& draws) {
    const std::size_t length = static_cast<std::size_t>(_plusLines) + static_cast<std::size_t>(_minusLines);
    column.resize(length);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const int offset = SmallOffset(draws);
        column[i] = i < static_cast<std::size_t>(_plusLines) ? _low + _range - 1 - offset : -(_low + offset);
        total += column[i];
    }
    // The lean made this draw e^(theta * total) times likelier than a uniform one.
    if (total < 0 || (_theta > 0.0 && Uniform(draws) >= std::exp(-_theta * static_cast<double>(total)))) {
        return false;
    }
    _sorted.resize(length);
    std::transform(column.begin(), column.end(), _sorted.begin(), [](int v) { return v < 0 ? -v : v; });
    std::sort(_sorted.begin(), _sorted.end());
    if (std::adjacent_find(_sorted.begin(), _sorted.end()) != _sorted.end()) {
        return false;
    }
    for (std::size_t i = length; i > 1; --i) {
        std::swap(column[i - 1], column[static_cast<std::size_t>(draws.Range(0, static_cast<int>(i)))]);
    }
    return RunningTotalStaysAtOrAboveZero(column);
}

// Pairwise different values are drawn without replacement (no restarts on repeats), the minus lines
// chosen uniformly among the lines after the first; kept if no running total drops below 0.
bool HardColumnSampler::TryShuffled(std::vector<int>& column, QuestionDraws& draws) {
    const std::size_t length = static_cast<std::size_t>(_plusLines) + static_cast<std::size_t>(_minusLines);
    column.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        column[i] = DistinctValue(column, i, draws);
    }
    // Floyd's choice of a uniform subset of the lines 1..length-1, one draw per member; it chooses
    // the smaller side, the plus lines when most lines are minus lines.
    const int positions = static_cast<int>(length) - 1;
    const bool choosePlus = _minusLines > positions - _minusLines;
    const int chosen = choosePlus ? positions - _minusLines : _minusLines;
    _minus.assign(length, choosePlus);
    _minus[0] = false;
    for (int j = positions - chosen; j < positions; ++j) {
        const int t = draws.Range(0, j + 1);
        const bool taken = _minus[static_cast<std::size_t>(t) + 1] != choosePlus;
        _minus[static_cast<std::size_t>(taken ? j : t) + 1] = !choosePlus;
    }
    for (std::size_t i = 0; i < length; ++i) {
        column[i] = _minus[i] ? -column[i] : column[i];
    }
    return RunningTotalStaysAtOrAboveZero(column);
}

int HardColumnSampler::DistinctValue(const std::vector<int>& column, std::size_t filled,
                                     QuestionDraws& draws) {
    if (_range <= POOL_LIMIT) {
        if (_pool.empty()) {
            _pool.resize(static_cast<std::size_t>(_range));
            std::iota(_pool.begin(), _pool.end(), 0);
        }
        // A partial shuffle of the pool: whatever order the last try left, the next pick is uniform
        // among the values not yet taken.
        const auto j = static_cast<std::size_t>(draws.Range(static_cast<int>(filled), _range));
        std::swap(_pool[filled], _pool[j]);
        return _low + _pool[filled];
    }
    // A large range: repeats are rare, so drawing again is cheap.
    while (true) {
        const int v = draws.Range(_low, _low + _range);
        if (std::find(column.begin(), column.begin() + static_cast<std::ptrdiff_t>(filled), v) ==
            column.begin() + static_cast<std::ptrdiff_t>(filled)) {
            return v;
        }
    }
}

int HardColumnSampler::SmallOffset(QuestionDraws& draws) const {
    if (_theta <= 0.0) {
        return draws.Range(0, _range);
    }
    const double offset = std::ceil(-std::log1p(-Uniform(draws) * _cutMass) / _theta) - 1.0;
    return static_cast<int>(std::clamp(offset, 0.0, static_cast<double>(_range - 1)));
}

double HardColumnSampler::Uniform(QuestionDraws& draws) {
    return (draws.Range(0, UNIFORM_STEPS) + 0.5) / UNIFORM_STEPS;
}

} // namespace CreateQuestions
