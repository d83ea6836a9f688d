/*
 * Holds an on/off state that a click flips while interaction is allowed, and reports changes
 * through two events in order.
 */
#include "platform/ui/Toggle.h"

#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"

namespace platform {

void Toggle::SetIsOn(bool on, Notify notify) {
    if (on == _isOn) {
        return;
    }
    _isOn = on;
    NoteLookChange();
    if (notify == Notify::No) {
        return;
    }
    (on ? _onTurnedOn : _onTurnedOff).Invoke();
    // A listener has already reversed the state, so announcing `on` now would be out of date.
    if (_isOn != on) {
        return;
    }
    _onValueChanged.Invoke(on);
}

bool Toggle::IsInteractable() const {
    return interactable && UIGroup::EffectiveInteractable(gameObject());
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (IsInteractable()) {
        SetIsOn(!_isOn, Notify::Yes);
    }
}

} // namespace platform
