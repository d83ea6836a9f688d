#pragma once

#include <cstdint>
#include <vector>

namespace CreateQuestions {

/// Whether an add/subtract column can be worked top to bottom without the abacus going below 0:
/// every running total, from the first line on, is at or above 0. Summed in 64 bits, so that no
/// column of ints overflows.
inline bool RunningTotalStaysAtOrAboveZero(const std::vector<int>& column) {
    std::int64_t running = 0;
    for (const int v : column) {
        running += v;
        if (running < 0) {
            return false;
        }
    }
    return true;
}

} // namespace CreateQuestions
