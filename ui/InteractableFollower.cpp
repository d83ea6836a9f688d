/*
 * Copies the leader's `interactable` to the button found in Start; it is at rest once both flags
 * agree or either button is missing.
 */
#include "ui/InteractableFollower.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void InteractableFollower::Start() {
    _button = gameObject().GetComponent<platform::Button>();
}

bool InteractableFollower::AtRest() const {
    return _button == nullptr || Leader == nullptr || _button->interactable == Leader->interactable;
}

void InteractableFollower::Update() {
    if (_button != nullptr && Leader != nullptr) {
        _button->interactable = Leader->interactable;
    }
}
