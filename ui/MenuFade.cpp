#include "ui/MenuFade.h"

#include "platform/ui/UIGroup.h"

#include <algorithm>

bool StepMenuFade(platform::UIGroup* group, float& time, float duration, float deltaTime, bool fadingIn) {
    if (group == nullptr) {
        return false;
    }
    time += deltaTime;
    const float a = time / duration;
    const bool done = a >= 1.0F;
    const float shown = done ? 1.0F : std::max(a, 0.0F);
    group->alpha = fadingIn ? shown : 1.0F - shown;
    if (done && fadingIn) {
        group->blocksRaycasts = true;
    }
    return !done;
}
