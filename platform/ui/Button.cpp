/*
 * Funnels taps and bound keys through one interactability check before raising the click event.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"

namespace platform {

bool Button::IsInteractable() const {
    // A false flag on the button itself decides alone; the groups are then not asked.
    return interactable && UIGroup::EffectiveInteractable(gameObject());
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    Submit();
}

void Button::Submit() {
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

} // namespace platform
