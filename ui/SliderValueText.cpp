/*
 * Compares the slider's rounded value with the last one written on every Update, and touches the
 * label only when they differ.
 */
#include "ui/SliderValueText.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>

void SliderValueText::Start() {
    _slider = platform::ComponentOf<platform::Slider>(Slider);
    _label = gameObject().GetComponent<platform::Text>();
    Update();
}

void SliderValueText::Update() {
    if (_slider == nullptr || _label == nullptr) {
        return;
    }
    const long value = std::lround(_slider->value());
    // `_written` lets a first value of 0 through, since `_shown` also starts at 0.
    if (_written && value == _shown) {
        return;
    }
    _shown = value;
    _written = true;
    // Written from a buffer of its own: a few digits, with no allocation on the frame's way.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // to_chars writes no terminating null, so the length comes from its end pointer.
    _label->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// True exactly when Update would return without writing.
bool SliderValueText::AtRest() const {
    return _slider == nullptr || _label == nullptr || (_written && std::lround(_slider->value()) == _shown);
}
