#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"

namespace platform {
class GameObject;
}

/// One colour swatch of the colour settings menu: its image shows the colour, and the chosen swatch
/// grows to scale 1 while the others shrink to DeselectedScale.
class SorobanColorButton : public platform::Component, public platform::IPointerDownHandler {
public:
    using OnClickButtopnmEvent = platform::Event<int>;

    /// The palette entry this swatch stands for.
    int PaletIndex = 0;
    /// The image's scale when not chosen, below 1.
    float DeselectedScale = 0.8F;
    /// The swatch image, with a platform::Image.
    platform::GameObject* ButtonImg = nullptr;

    void Start() override;
    /// The grow or shrink animation.
    void Update() override;
    bool AtRest() const override { return !isChanging; }
    /// Raises the click event with PaletIndex.
    void OnPointerDown(const platform::PointerEventData& data) override;

    /// The image's colour as bytes; opaque white without an image.
    platform::Color32 GetColor() const;
    void SetColor(platform::Color32 color);
    /// Grows the swatch unless it is chosen already.
    void SetSelected();
    /// Shrinks the swatch if it is chosen.
    void SetDeSelected();

    bool IsSelected() const { return _isSelected; }
    bool IsChanging() const { return isChanging; }
    platform::EventSink<int> onClickButtopnEvent() { return platform::EventSink{_onClickButtopnEvent}; }

private:
    bool _isSelected = false;
    /// Seconds.
    float windowChangeTime = 0.2F;
    float timeTmp = 0.0F;
    bool isChanging = false;
    float _deffScale = 0.0F;
    OnClickButtopnmEvent _onClickButtopnEvent;
};
