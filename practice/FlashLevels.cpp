/*
 * Turns levels, counted from 1, into ladder entries and back; Of clamps first, so 0 gives level 1
 * and 21 gives level 20.
 */
#include "practice/FlashLevels.h"

#include <algorithm>

FlashSetting FlashLevels::Of(int level) {
    return LADDER[static_cast<std::size_t>(Clamp(level) - 1)];
}

int FlashLevels::Clamp(int level) {
    return std::clamp(level, 1, COUNT);
}

int FlashLevels::LevelOf(const FlashSetting& setting) {
    for (std::size_t i = 0; i < LADDER.size(); ++i) {
        if (LADDER[i] == setting) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}
