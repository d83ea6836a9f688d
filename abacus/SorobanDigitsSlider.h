#pragma once

#include "platform/Component.h"

namespace platform {
class Slider;
}

/// A slider beside the abacus whose changes only reach the debug log.
class SorobanDigitsSlider : public platform::Component {
public:
    platform::Slider* slider = nullptr;

    /// Writes the slider's value to the log.
    void OnValueChanged();
};
