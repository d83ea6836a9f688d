#pragma once

#include <algorithm>

/// What one flash run asks: how many numbers of how many digits, shown one after another over the
/// whole time, with or without subtracted numbers.
struct FlashSetting {
    static constexpr int MIN_DIGITS = 1;
    static constexpr int MAX_DIGITS = 4;
    static constexpr int MIN_COUNT = 2;
    static constexpr int MAX_COUNT = 30;
    /// The whole time in tenths of a second: 1.0 s to 60 s.
    static constexpr int MIN_TENTHS = 10;
    static constexpr int MAX_TENTHS = 600;
    /// The least time per number, in hundredths of a second: at 30 frames a second a number then
    /// stays on for more than a frame, so none falls between two frames unseen. It raises the
    /// least whole time above 1.0 s only from 21 numbers on (30 numbers: 1.5 s).
    static constexpr int MIN_HUNDREDTHS_PER_NUMBER = 5;

    int digits = 1;
    int count = 3;
    int tenths = 50;
    bool subtraction = false;

    /// The least whole time for `count` numbers, in tenths of a second.
    static constexpr int MinTenthsFor(int count) {
        return std::max(MIN_TENTHS, (count * MIN_HUNDREDTHS_PER_NUMBER + 9) / 10);
    }

    /// The same setting with every value brought into its range.
    FlashSetting Clamped() const {
        const int clampedCount = std::clamp(count, MIN_COUNT, MAX_COUNT);
        return {std::clamp(digits, MIN_DIGITS, MAX_DIGITS), clampedCount,
                std::clamp(tenths, MinTenthsFor(clampedCount), MAX_TENTHS), subtraction};
    }
    double Seconds() const { return tenths / 10.0; }

    friend bool operator==(const FlashSetting&, const FlashSetting&) = default;
};
