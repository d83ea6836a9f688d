#pragma once

#include "practice/FlashSetting.h"

#include <array>

/// The ladder of ready-made flash settings, from the gentlest (level 1) to the hardest (level
/// COUNT). Each step makes one thing harder: fewer seconds for the same numbers, more numbers, or
/// one more digit at a slower pace again.
class FlashLevels {
public:
    static constexpr int COUNT = 20;

    /// The setting of a level of 1 to COUNT, the nearest level's for one outside.
    static FlashSetting Of(int level);
    /// A level of 1 to COUNT, the nearest for one outside.
    static int Clamp(int level);
    /// The level whose setting this is, or 0 when no level has it.
    static int LevelOf(const FlashSetting& setting);

private:
    // digits, count, tenths of a second; addition only.
    static constexpr std::array<FlashSetting, COUNT> LADDER{{
        {1, 3, 50},  {1, 3, 30},  {1, 5, 50}, {1, 5, 30},  {1, 10, 50}, {1, 10, 30}, {1, 15, 40},
        {1, 15, 20}, {2, 3, 50},  {2, 3, 30}, {2, 5, 50},  {2, 5, 30},  {2, 10, 60}, {2, 10, 40},
        {2, 15, 60}, {2, 15, 30}, {3, 5, 50}, {3, 10, 60}, {3, 15, 30}, {3, 15, 16},
    }};
};
