#include "ui/ButtonDimmer.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIGroup.h"

void ButtonDimmer::Start() {
    _button = gameObject().GetComponent<platform::Button>();
    _group = gameObject().GetComponent<platform::UIGroup>();
}

void ButtonDimmer::Update() {
    if (_button == nullptr || _group == nullptr) {
        return;
    }
    // Only the button's own flag: a panel hidden or made deaf above it has its own look.
    _group->SetAlpha(_button->interactable ? 1.0F : DIMMED_ALPHA);
}
