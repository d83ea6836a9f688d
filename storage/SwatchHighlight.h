#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}
class SorobanColorButton;

/// Marks the chosen colour swatch: shows `Ring` (a ring around the swatch) while the swatch on the
/// same object is chosen, and hides it otherwise. Activates the ring only when that changes.
class SwatchHighlight : public platform::Component {
public:
    platform::GameObject* Ring = nullptr;

    void Start() override;
    void Update() override;
    bool AtRest() const override;

private:
    SorobanColorButton* _swatch = nullptr;
};
