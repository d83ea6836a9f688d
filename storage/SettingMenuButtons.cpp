/*
 * Runs a fade as a clock: EnableWindow and DisableWindow only set the direction and zero timeTmp,
 * and Update turns the elapsed share of windowChangeTime into an alpha until it clears isChanging.
 */
#include "storage/SettingMenuButtons.h"

#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"
#include "ui/Misc.h"

void SettingMenuButtons::Start() {
    Misc::SetObjectEnable(gameObject());
}

void SettingMenuButtons::Update() {
    if (!isChanging) {
        return;
    }
    auto* group = gameObject().GetComponent<platform::UIGroup>();
    timeTmp += DeltaTime();
    const float a = timeTmp / windowChangeTime;
    if (isWindowEnabled) {
        if (a >= 1.0F) {
            isChanging = false;
            if (group != nullptr) {
                group->SetAlpha(1.0F);
                group->blocksRaycasts = true;
            }
        } else if (group != nullptr) {
            group->SetAlpha(a);
        }
    } else {
        if (a >= 1.0F) {
            isChanging = false;
        }
        if (group != nullptr) {
            // The last step writes exactly 0, because 1 - a turns negative when a frame
            // overshoots: 0.33 s of 0.3 s would give -0.1.
            group->SetAlpha(a >= 1.0F ? 0.0F : 1.0F - a);
        }
    }
}

void SettingMenuButtons::EnableWindow() {
    isChanging = true;
    isWindowEnabled = true;
    timeTmp = 0.0F;
}

void SettingMenuButtons::DisableWindow() {
    isChanging = true;
    isWindowEnabled = false;
    timeTmp = 0.0F;
}
