#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/PointerHandlers.h"

namespace platform {
class Image;
}

/// Shows a control as held down while a finger presses it: the image on its own object is drawn
/// darker from the press to the release, so that a tap is felt to land even where the control acts
/// at the press itself (the answer box).
class PressedLook : public platform::Component,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
public:
    /// Share of each colour channel kept while pressed, 0..1.
    float PRESSED_SHADE = 0.8F;

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;

    bool isPressed() const { return _isPressed; }

private:
    platform::Image* OwnImage() const;

    bool _isPressed = false;
    /// The colour to give back at the release.
    platform::Color _releasedColor;
};
