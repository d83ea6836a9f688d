#include "ui/PressedLook.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

void PressedLook::OnPointerDown(const platform::PointerEventData& /*data*/) {
    platform::Image* image = OwnImage();
    // A second finger on a control already held keeps the colour of the first press to give back.
    if (image == nullptr || _isPressed) {
        return;
    }
    _isPressed = true;
    _releasedColor = image->color();
    image->SetColor({_releasedColor.r * PRESSED_SHADE, _releasedColor.g * PRESSED_SHADE,
                     _releasedColor.b * PRESSED_SHADE, _releasedColor.a});
}

void PressedLook::OnPointerUp(const platform::PointerEventData& /*data*/) {
    platform::Image* image = OwnImage();
    if (image == nullptr || !_isPressed) {
        return;
    }
    _isPressed = false;
    image->SetColor(_releasedColor);
}

platform::Image* PressedLook::OwnImage() const {
    return gameObject().GetComponent<platform::Image>();
}
