#pragma once

#include <cmath>

/// 10^exponent, computed in floating point and converted, as the digit routines and the question
/// generators define their ranges. A power past the int range gives 0, which the callers take as
/// "no such number" (converting it would be undefined); so does a negative exponent.
inline int PowerOfTen(int exponent) {
    const double power = std::pow(10.0, exponent);
    if (power > 2147483647.0) {
        return 0;
    }
    return static_cast<int>(power);
}
