#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}

/// The on-screen button that clears the abacus with its animation.
class ResetSorobanButton : public platform::Component {
public:
    /// The object carrying the abacus.
    platform::GameObject* Soroban = nullptr;

    /// The button's click handler.
    void OnClickResetButton();
};
