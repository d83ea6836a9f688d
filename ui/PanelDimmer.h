#pragma once

#include "platform/Component.h"

namespace platform {
class UIGroup;
}

/// Shows a panel faded while the group on its own object is not interactable: the keypad while
/// the answers are read from the abacus.
class PanelDimmer : public platform::Component {
public:
    /// Alpha of the panel while it cannot be used.
    float DIMMED_ALPHA = 0.35F;

    void Start() override;
    void Update() override;
    bool AtRest() const override;

private:
    platform::UIGroup* _group = nullptr;
};
