/*
 * Reads the switch afresh at each call, so its state when the test starts decides.
 */
#include "grading/MultiSettingWindow.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Toggle.h"

bool MultiSettingWindow::IsAutoInputOn() const {
    const auto* toggle = platform::ComponentOf<platform::Toggle>(AutoInputSwitch);
    return toggle != nullptr && toggle->isOn();
}
