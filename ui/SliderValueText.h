#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
class Slider;
class Text;
} // namespace platform

/// Writes a slider's value, rounded to a whole number, into the text label on its own object, each
/// time the value changes, however it was changed (a drag, or the code setting it).
class SliderValueText : public platform::Component {
public:
    /// Carries the platform::Slider shown.
    platform::GameObject* Slider = nullptr;

    void Start() override;
    void Update() override;
    bool AtRest() const override;

private:
    platform::Slider* _slider = nullptr;
    platform::Text* _label = nullptr;
    /// The whole number shown, once `_written`.
    long _shown = 0;
    bool _written = false;
};
