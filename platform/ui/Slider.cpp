/*
 * Keeps a number inside a range and lets one captured finger drag it. A press records the finger's
 * id, its offset from the handle and the frame; each later update looks the finger up by id and
 * turns its world x into a normalized value. Drags and calls from code end in the same setter,
 * which constrains the value, drops changes that make no difference and raises the event.
 */
#include "platform/ui/Slider.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

float Slider::Constrain(float value) const {
    // The bounds may be given in either order, but std::clamp needs the lower one first.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value, Notify notify) {
    // NaN passes through a clamp and equals nothing, so it would be stored and reported as a
    // change.
    if (std::isnan(value)) {
        return;
    }
    value = Constrain(value);
    if (value == this->value()) {
        return;
    }
    _value = value;
    NoteLookChange();
    if (notify == Notify::Yes) {
        _onValueChanged.Invoke(value);
    }
}

float Slider::normalizedValue() const {
    const float span = _maxValue - _minValue;
    if (span == 0.0F) {
        return 0.0F;
    }
    return std::clamp((value() - _minValue) / span, 0.0F, 1.0F);
}

void Slider::SetNormalizedValue(float normalized, Notify notify) {
    if (std::isnan(normalized)) {
        return;
    }
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0F, 1.0F), notify);
}

bool Slider::IsInteractable() const {
    return interactable && UIGroup::EffectiveInteractable(gameObject());
}

float Slider::HandleCentre(float left, float width, float height, float normalized) {
    // With width 200 and height 40 the travel is 160, so from left 0 the centre runs from 20 to
    // 180. A rectangle narrower than its height has no travel, and the centre stays in the middle.
    const float travel = std::max(0.0F, width - height);
    return left + std::min(height, width) * 0.5F + travel * normalized;
}

std::optional<Slider::Track> Slider::WorldTrack() const {
    const auto* rect = gameObject().GetComponent<UIRect>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const auto corners = rect->GetWorldCorners();
    return Track{corners[0].x, corners[2].x - corners[0].x, std::abs(corners[1].y - corners[0].y)};
}

float Slider::NormalizedAtWorldX(const Track& track, float worldX) const {
    const float start = HandleCentre(track.left, track.width, track.height, 0.0F);
    const float end = HandleCentre(track.left, track.width, track.height, 1.0F);
    // Without travel each x fits the handle equally, so the current value is kept and a division
    // by zero avoided.
    if (end == start) {
        return normalizedValue();
    }
    return std::clamp((worldX - start) / (end - start), 0.0F, 1.0F);
}

float Slider::WorldXOf(Vector2 screen) const {
    return MainCamera().ScreenToWorldPoint({screen.x, screen.y, 0.0F}).x;
}

void Slider::OnPointerDown(const PointerEventData& data) {
    const std::optional<Track> track = WorldTrack();
    if (!IsInteractable() || !track || data.touchIndex < 0 || data.touchIndex >= GetInput().touchCount()) {
        return;
    }
    const float pressX = WorldXOf(data.position);
    const float handleX = HandleCentre(track->left, track->width, track->height, normalizedValue());
    // Within half a height of the centre the press is on the handle, and the offset keeps it from
    // jumping. Elsewhere a zero offset brings the handle to the finger.
    _grabOffset = std::abs(pressX - handleX) <= track->height * 0.5F ? handleX - pressX : 0.0F;
    _dragFinger = GetInput().GetTouch(data.touchIndex).fingerId;
    _dragFrame = scene().frameCount();
    SetNormalizedValue(NormalizedAtWorldX(*track, pressX + _grabOffset), Notify::Yes);
}

void Slider::Update() {
    if (_dragFinger < 0) {
        return;
    }
    const long frame = scene().frameCount();
    // A drag last followed in frame 10 goes on in frame 11 but is dropped in frame 12.
    if (frame - _dragFrame > 1 || !IsInteractable()) {
        ReleaseDrag();
        return;
    }
    _dragFrame = frame;
    const Touch* held = nullptr;
    for (const Touch& touch : GetInput().touches()) {
        if (touch.fingerId == _dragFinger) {
            held = &touch;
            break;
        }
    }
    if (held == nullptr || held->phase == TouchPhase::Canceled) {
        ReleaseDrag();
        return;
    }
    // Copied first because the setter runs listeners, and `held` is not read after them. The
    // position of an ended touch is still applied before the release.
    const TouchPhase phase = held->phase;
    if (const std::optional<Track> track = WorldTrack()) {
        SetNormalizedValue(NormalizedAtWorldX(*track, WorldXOf(held->position) + _grabOffset), Notify::Yes);
    }
    if (phase == TouchPhase::Ended) {
        ReleaseDrag();
    }
}

} // namespace platform
