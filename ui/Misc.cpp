#include "ui/Misc.h"

#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"

#include <cmath>

namespace {

platform::UIGroup* GroupOf(platform::GameObject& object) {
    return object.GetComponent<platform::UIGroup>();
}

/// 10^exponent, computed in floating point and converted, as the digit routines define it. Exponents
/// past the int range give 0, which the callers treat as "no more digits".
int PowerOfTen(int exponent) {
    const double power = std::pow(10.0, exponent);
    if (power > 2147483647.0) {
        return 0;
    }
    return static_cast<int>(power);
}

} // namespace

void Misc::SetObjectEnable(platform::GameObject& object) {
    if (platform::UIGroup* group = GroupOf(object)) {
        group->alpha = 1.0F;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void Misc::SetObjectDisable(platform::GameObject& object) {
    if (platform::UIGroup* group = GroupOf(object)) {
        group->alpha = 0.0F;
        group->interactable = true;
        group->blocksRaycasts = false;
    }
}

int Misc::GetDigitNum(int value) {
    int result = 0;
    for (int p = 1;; ++p) {
        const int divisor = PowerOfTen(p - 1);
        if (divisor == 0) {
            return result;
        }
        const int q = value / divisor;
        if (q == 0) {
            return result;
        }
        if (q % 10 != 0) {
            result = p;
        }
    }
}

int Misc::GetNumByDigit(int digit, int value) {
    const int d = PowerOfTen(digit);
    if (d == 0) {
        return 0;
    }
    return (value / d) % 10;
}
