#include "practice/FlashNumbers.h"

#include "platform/Services.h"
#include "ui/PowerOfTen.h"

#include <algorithm>

namespace {

/// A uniform value of [low, high) other than `excluded`, in one draw: the values above the excluded
/// one move down by one, so the draw covers the range less one value. `low` when nothing is left.
int DrawExcept(int low, int high, int excluded) {
    const bool excludedInRange = excluded >= low && excluded < high;
    const int top = excludedInRange ? high - 1 : high;
    if (top <= low) {
        return low;
    }
    const int v = platform::Engine().random->Range(low, top);
    return excludedInRange && v >= excluded ? v + 1 : v;
}

} // namespace

std::vector<int> FlashNumbers::Draw(const FlashSetting& requested) {
    const FlashSetting setting = requested.Clamped();
    const int low = PowerOfTen(setting.digits - 1);
    const int high = PowerOfTen(setting.digits);
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(setting.count));
    int total = 0;
    int previous = 0;
    for (int i = 0; i < setting.count; ++i) {
        // A subtraction needs a magnitude other than the previous one that the total covers.
        const int subtractable = std::min(high, total + 1);
        const bool canSubtract =
            setting.subtraction && i > 0 && subtractable - low - (previous < subtractable ? 1 : 0) > 0;
        const bool subtract = canSubtract && platform::Engine().random->Range(0, 2) == 1;
        const int magnitude = DrawExcept(low, subtract ? subtractable : high, previous);
        const int number = subtract ? -magnitude : magnitude;
        numbers.push_back(number);
        total += number;
        previous = magnitude;
    }
    return numbers;
}

int FlashNumbers::Total(const std::vector<int>& numbers) {
    int total = 0;
    for (const int n : numbers) {
        total += n;
    }
    return total;
}
