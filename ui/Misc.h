#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}

/// Shared routines: showing and hiding panels through their groups, splitting times counted in
/// 10 ms ticks, and taking numbers apart by decimal digit.
class Misc : public platform::Component {
public:
    /// Visible and taking pointer input: alpha 1, interactable, blocks input.
    static void SetObjectEnable(platform::GameObject& object);
    /// Invisible and letting pointer input through: alpha 0, blocks input off. Interactable stays on.
    static void SetObjectDisable(platform::GameObject& object);

    static int GetMinitFrom10msTime(int ticks) { return ticks / 6000; }
    static int GetSecFrom10msTime(int ticks) { return (ticks % 6000) / 100; }
    static int Get10mSecFrom10msTime(int ticks) { return (ticks % 6000) % 100; }

    /// Number of decimal digits of the value's magnitude; 0 for 0.
    static int GetDigitNum(int value);
    /// The decimal digit at `digit` (0 = ones place); negative for a negative value.
    static int GetNumByDigit(int digit, int value);
};
