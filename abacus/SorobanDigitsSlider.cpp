#include "abacus/SorobanDigitsSlider.h"

#include "platform/Services.h"
#include "platform/ui/Slider.h"
#include "storage/FloatChars.h"

#include <string>

void SorobanDigitsSlider::OnValueChanged() {
    if (slider == nullptr) {
        return;
    }
    // The shortest form that reads back as the value: 7 for 7.0, 7.5 for 7.5.
    char digits[32];
    const auto written = FloatChars::ToChars(digits, digits + sizeof digits, slider->value());
    platform::Log(std::string(digits, written.ptr));
}
