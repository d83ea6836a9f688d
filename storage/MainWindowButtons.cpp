/*
 * Switches pointer input through blocksRaycasts on the object's UIGroup, doing nothing when that
 * component is absent; Start enables the object itself.
 */
#include "storage/MainWindowButtons.h"

#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"
#include "ui/Misc.h"

void MainWindowButtons::Start() {
    Misc::SetObjectEnable(gameObject());
}

void MainWindowButtons::EnableWindow() {
    if (auto* group = gameObject().GetComponent<platform::UIGroup>()) {
        group->blocksRaycasts = true;
    }
}

void MainWindowButtons::DisableWindow() {
    if (auto* group = gameObject().GetComponent<platform::UIGroup>()) {
        group->blocksRaycasts = false;
    }
}
