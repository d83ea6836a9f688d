/*
 * Switches panels through their groups, doing nothing without one, and takes numbers apart with
 * PowerOfTen, whose 0 is treated as the end of the range.
 */
#include "ui/Misc.h"

#include "platform/ComponentOf.h"
#include "platform/ui/UIGroup.h"
#include "ui/PowerOfTen.h"

void Misc::SetObjectEnable(platform::GameObject& object) {
    if (platform::UIGroup* group = platform::ComponentOf<platform::UIGroup>(&object)) {
        group->SetAlpha(1.0F);
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void Misc::SetObjectDisable(platform::GameObject& object) {
    if (platform::UIGroup* group = platform::ComponentOf<platform::UIGroup>(&object)) {
        group->SetAlpha(0.0F);
        group->interactable = true;
        group->blocksRaycasts = false;
    }
}

// Remembers the highest place with a nonzero digit: 1205 gives the quotients 1205, 120, 12 and 1,
// so the result goes 1, 1, 3, 4.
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
