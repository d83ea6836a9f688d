#pragma once

#include "platform/Component.h"

namespace platform {
class Button;
class UIGroup;
} // namespace platform

/// Shows a button that cannot be pressed faded, caption and all, through the group on its own
/// object, which it alone writes: the refused start button of a locked grade, the settings button
/// during a test.
class ButtonDimmer : public platform::Component {
public:
    /// Alpha of the button while it cannot be pressed.
    float DIMMED_ALPHA = 0.4F;

    void Start() override;
    void Update() override;
    bool AtRest() const override;

private:
    platform::Button* _button = nullptr;
    platform::UIGroup* _group = nullptr;
    /// The alpha last given to the group; none before the first frame.
    float _shownAlpha = -1.0F;
};
