/*
 * Runs a fade in two parts: FadeIn or FadeOut sets the direction and rewinds the clock, then Step,
 * called once a frame, moves the alpha until the duration is reached.
 */
#include "ui/MenuFade.h"

#include "platform/ui/UIGroup.h"

#include <algorithm>

void MenuFade::FadeIn() {
    isChanging = true;
    isWindowEnabled = true;
    timeTmp = 0.0F;
}

void MenuFade::FadeOut(platform::UIGroup* group) {
    isChanging = true;
    isWindowEnabled = false;
    if (group != nullptr) {
        group->blocksRaycasts = false;
    }
    timeTmp = 0.0F;
}

void MenuFade::Step(platform::UIGroup* group, float duration, float deltaTime) {
    if (!isChanging) {
        return;
    }
    if (group == nullptr) {
        isChanging = false;
        return;
    }
    timeTmp += deltaTime;
    const float a = timeTmp / duration;
    const bool done = a >= 1.0F;
    // Keeps the alpha within 0 to 1: at 0.6 seconds of a 0.5 second fade, a is 1.2 and a fade out
    // shows exactly 0.
    const float shown = done ? 1.0F : std::max(a, 0.0F);
    group->SetAlpha(isWindowEnabled ? shown : 1.0F - shown);
    if (done) {
        isChanging = false;
        if (isWindowEnabled) {
            group->blocksRaycasts = true;
        }
    }
}
