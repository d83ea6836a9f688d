#pragma once

#include <limits>

/// Adds one to a kept count, which stays at the largest int once there: a hand-edited record may
/// already hold it, and wrapping to a negative count would undo the count's meaning.
inline void SaturatingIncrement(int& count) {
    if (count < std::numeric_limits<int>::max()) {
        ++count;
    }
}
