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
    // Only the button's own flag: a panel hidden or made deaf above it has its own look. The group is
    // the dimmer's alone, so it is written only when the alpha to show changes: reading it back at
    // every frame, for each of the scene's buttons, would cost the frame a cache miss apiece.
    const float alpha = _button->interactable ? 1.0F : DIMMED_ALPHA;
    if (alpha != _shownAlpha) {
        _shownAlpha = alpha;
        _group->SetAlpha(alpha);
    }
}

bool ButtonDimmer::AtRest() const {
    return _button == nullptr || _group == nullptr ||
           (_button->interactable ? 1.0F : DIMMED_ALPHA) == _shownAlpha;
}
