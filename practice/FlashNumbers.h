#pragma once

#include "practice/FlashSetting.h"

#include <vector>

/// Draws the numbers of one flash run from the engine's random source.
class FlashNumbers {
public:
    /// `count` numbers of exactly `digits` digits (so a one-digit number is never 0), none with the
    /// magnitude of the one before it. With subtraction, a number after the first may be negative,
    /// and the running total from the first number never drops below 0. The setting is clamped
    /// first. Every draw is a single call of the source: nothing is drawn again.
    static std::vector<int> Draw(const FlashSetting& requested);

    /// The sum of the numbers: the run's right answer.
    static int Total(const std::vector<int>& numbers);
};
