#pragma once

#include <algorithm>

/// What one round of bead reading asks: reading numbers off the abacus (Read) or setting them on it
/// (Set), of how many digits, and in Read how long the abacus shows each one.
struct ReadingSetting {
    static constexpr int MIN_DIGITS = 1;
    static constexpr int MAX_DIGITS = 6;
    /// The time a number shows, in tenths of a second: 0.5 s to 5 s in steps of 0.5 s.
    static constexpr int MIN_TENTHS = 5;
    static constexpr int MAX_TENTHS = 50;
    static constexpr int TENTHS_STEP = 5;

    bool setMode = false;
    int digits = 1;
    int tenths = 20;

    /// The same setting with every value in its range and the time on its steps; Set keeps no time.
    ReadingSetting Clamped() const {
        const int time = std::clamp(tenths / TENTHS_STEP * TENTHS_STEP, MIN_TENTHS, MAX_TENTHS);
        return {setMode, std::clamp(digits, MIN_DIGITS, MAX_DIGITS), setMode ? 0 : time};
    }
    double Seconds() const { return tenths / 10.0; }

    friend bool operator==(const ReadingSetting&, const ReadingSetting&) = default;
};
