#pragma once

#include "platform/Component.h"

namespace platform {
class Button;
}

/// Makes the button on its object pressable exactly while another one is: an entry that must not be
/// used while the leader is refused (during a test, with the settings open) follows it, and shows
/// faded through its own ButtonDimmer in the same frames as the leader does.
class InteractableFollower : public platform::Component {
public:
    platform::Button* Leader = nullptr;

    void Start() override;
    void Update() override;
    bool AtRest() const override;

private:
    platform::Button* _button = nullptr;
};
