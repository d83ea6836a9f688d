/*
 * Polls the swatch's selection each Update and switches the ring to match.
 */
#include "storage/SwatchHighlight.h"

#include "platform/GameObject.h"
#include "storage/SorobanColorButton.h"

void SwatchHighlight::Start() {
    _swatch = gameObject().GetComponent<SorobanColorButton>();
    Update();
}

void SwatchHighlight::Update() {
    if (Ring == nullptr) {
        return;
    }
    const bool chosen = _swatch != nullptr && _swatch->IsSelected();
    if (Ring->activeSelf() != chosen) {
        Ring->SetActive(chosen);
    }
}

// Compares afresh, so a new selection ends the rest until Update has switched the ring.
bool SwatchHighlight::AtRest() const {
    return Ring == nullptr || Ring->activeSelf() == (_swatch != nullptr && _swatch->IsSelected());
}
