/*
 * Animates the window's vertical scale: the two window calls set a direction and restart the
 * clock, and Update maps elapsed time to a height from 0 to 1.
 */
#include "storage/SettingMenuWindow.h"

#include "platform/GameObject.h"
#include "ui/Misc.h"

void SettingMenuWindow::Start() {
    SetHeightScale(0.0F);
    Misc::SetObjectEnable(gameObject());
}

void SettingMenuWindow::Update() {
    if (!isChanging) {
        return;
    }
    timeTmp += DeltaTime();
    // A duration of zero or less finishes on the next Update instead of dividing by zero.
    float a = WINDOW_CHANGE_TIME > 0.0F ? timeTmp / WINDOW_CHANGE_TIME : 1.0F;
    if (a >= 1.0F) {
        a = 1.0F;
        isChanging = false;
    }
    SetHeightScale(isWindowEnabled ? a : 1.0F - a);
}

void SettingMenuWindow::EnableWindow() {
    isChanging = true;
    isWindowEnabled = true;
    timeTmp = 0.0F;
}

void SettingMenuWindow::DisableWindow() {
    isChanging = true;
    isWindowEnabled = false;
    timeTmp = 0.0F;
}

void SettingMenuWindow::SetHeightScale(float y) {
    transform().SetLocalScale({1.0F, y, 1.0F});
}
