#include "abacus/SorobanDigitsSlider.h"

#include "platform/Services.h"
#include "platform/ui/Slider.h"

#include <string>

void SorobanDigitsSlider::OnValueChanged() {
    if (slider != nullptr) {
        platform::Log("SorobanDigitsSlider: " + std::to_string(slider->value()));
    }
}
