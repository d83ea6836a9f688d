/*
 * Reads the switch anew at each call; a switch object without a Toggle counts as off.
 */
#include "grading/MultiSettingWindow.h"

#include "platform/GameObject.h"
#include "platform/ui/Toggle.h"

bool MultiSettingWindow::IsAutoInputOn() const {
    const auto* toggle =
        AutoInputSwitch != nullptr ? AutoInputSwitch->GetComponent<platform::Toggle>() : nullptr;
    return toggle != nullptr && toggle->isOn();
}
