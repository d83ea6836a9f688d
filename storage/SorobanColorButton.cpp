/*
 * Moves a colour swatch's image linearly between two scales and reports presses by palette index.
 * SetSelected and SetDeSelected only choose the direction and restart the clock; Update then sets
 * the scale frame by frame and clears isChanging at the end value, so that AtRest holds again. A
 * press just raises the event and does not select the swatch itself.
 */
#include "storage/SorobanColorButton.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

void SorobanColorButton::Start() {
    // Computed once, so DeselectedScale must have its final value before Start.
    _deffScale = 1.0F - DeselectedScale;
}

void SorobanColorButton::Update() {
    if (!isChanging) {
        return;
    }
    timeTmp += DeltaTime();
    const float t = timeTmp / windowChangeTime;
    float s = 0.0F;
    if (_isSelected) {
        // With DeselectedScale 0.8 the span is 0.2: 0.1 s into a 0.2 s change, t is 0.5 and s is
        // 0.9.
        s = t * _deffScale + DeselectedScale;
        if (s >= 1.0F) {
            s = 1.0F;
            isChanging = false;
        }
    } else {
        s = 1.0F - t * _deffScale;
        if (s < DeselectedScale) {
            s = DeselectedScale;
            isChanging = false;
        }
    }
    if (ButtonImg != nullptr) {
        const platform::Vector3 scale = ButtonImg->transform().localScale();
        ButtonImg->transform().SetLocalScale({s, s, scale.z});
    }
}

void SorobanColorButton::OnPointerDown(const platform::PointerEventData& data) {
    (void)data;
    _onClickButtopnEvent.Invoke(PaletIndex);
}

platform::Color32 SorobanColorButton::GetColor() const {
    const auto* image = platform::ComponentOf<platform::Image>(ButtonImg);
    return image != nullptr ? platform::Color32::FromColor(image->color())
                            : platform::Color32{255, 255, 255, 255};
}

void SorobanColorButton::SetColor(platform::Color32 color) {
    if (auto* image = platform::ComponentOf<platform::Image>(ButtonImg)) {
        image->SetColor(color.ToColor());
    }
}

void SorobanColorButton::SetSelected() {
    if (_isSelected) {
        return;
    }
    timeTmp = 0.0F;
    _isSelected = true;
    isChanging = true;
}

void SorobanColorButton::SetDeSelected() {
    if (!_isSelected) {
        return;
    }
    _isSelected = false;
    timeTmp = 0.0F;
    isChanging = true;
}
