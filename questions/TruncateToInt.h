#pragma once

#include <cmath>
#include <limits>

/// The value truncated toward zero, as a cast to int would give it, but saturating at the int range
/// (where the cast is undefined) and giving 0 for NaN.
inline int TruncateToInt(float value) {
    // Compared in double: the int limits are exact there, not rounded as they are in float.
    const double v = value;
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}
