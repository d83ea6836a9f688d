/*
 * Derives the group's alpha from its `interactable` flag; AtRest reads the alpha back, so a value
 * set elsewhere counts as unfinished work.
 */
#include "ui/PanelDimmer.h"

#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"

void PanelDimmer::Start() {
    _group = gameObject().GetComponent<platform::UIGroup>();
}

void PanelDimmer::Update() {
    if (_group != nullptr) {
        _group->SetAlpha(_group->interactable ? 1.0F : DIMMED_ALPHA);
    }
}

bool PanelDimmer::AtRest() const {
    return _group == nullptr || _group->alpha() == (_group->interactable ? 1.0F : DIMMED_ALPHA);
}
