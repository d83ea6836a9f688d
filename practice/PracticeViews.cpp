/*
 * Passes a call on to a panel or label only when the pointer is not null, so the drills can call
 * these without checks of their own.
 */
#include "practice/PracticeViews.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/Misc.h"

namespace PracticeViews {

void ShowPanel(platform::GameObject* panel, bool shown) {
    if (panel == nullptr) {
        return;
    }
    if (shown) {
        Misc::SetObjectEnable(*panel);
    } else {
        Misc::SetObjectDisable(*panel);
    }
}

void Write(platform::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

} // namespace PracticeViews
