/*
 * Turns elapsed seconds into the number or blank due then, by counting equal units.
 */
#include "practice/FlashSchedule.h"

#include <cmath>

FlashSchedule::FlashSchedule(int count, double seconds) {
    if (count < 1 || !(seconds > 0.0)) {
        return;
    }
    _count = count;
    _seconds = seconds;
    // No blank follows the last number: 3 numbers make 3 * 5 - 1 = 14 units.
    _units = count * (UNITS_SHOWN + UNITS_BLANK) - UNITS_BLANK;
}

FlashSchedule::Moment FlashSchedule::At(double elapsed) const {
    if (_units == 0) {
        return {-1, true};
    }
    const double unit = std::floor((elapsed + TIME_TOLERANCE) * _units / _seconds);
    // The negated test also ends the run on NaN, before the cast to int.
    if (!(unit < _units)) {
        return {-1, true};
    }
    const int whole = unit < 0.0 ? 0 : static_cast<int>(unit);
    const int index = whole / (UNITS_SHOWN + UNITS_BLANK);
    const bool shown = whole % (UNITS_SHOWN + UNITS_BLANK) < UNITS_SHOWN;
    return {shown ? index : -1, false};
}
