#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"
#include "platform/ui/Notify.h"

#include <optional>

namespace platform {

/// A horizontal slider in the object's UIRect: a track, the fill up to the handle, and a round
/// handle as tall as the rectangle. The value grows from left (minValue) to right (maxValue).
///
/// A press on the slider captures that finger: a press on the handle drags it from where it was
/// taken, a press elsewhere on the track first jumps the handle there. The slider then follows
/// that finger each frame until it lifts, wherever it goes.
class Slider : public Component, public IPointerDownHandler {
public:
    using Notify = platform::Notify;

    /// The track's and the fill's thickness as a share of the rectangle's height.
    static constexpr float TRACK_THICKNESS = 0.35F;

    // The range is scene data. The value is kept inside it: value() is clamped to the range in force
    // (either bound may be the larger) and rounded to a whole number when wholeNumbers is set.
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    /// Sets both bounds; the value is kept and read in the new range.
    void SetRange(float minValue, float maxValue) {
        AssignDrawn(_minValue, minValue);
        AssignDrawn(_maxValue, maxValue);
    }
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { AssignDrawn(_wholeNumbers, whole); }
    bool interactable = true;
    Color trackColor() const { return _trackColor; }
    void SetTrackColor(Color color) { AssignDrawn(_trackColor, color); }
    Color fillColor() const { return _fillColor; }
    void SetFillColor(Color color) { AssignDrawn(_fillColor, color); }
    Color handleColor() const { return _handleColor; }
    void SetHandleColor(Color color) { AssignDrawn(_handleColor, color); }

    /// Raised with the new value by a change with Notify::Yes, and by the user's drags.
    EventSink<float> onValueChanged{_onValueChanged};

    float value() const { return Constrain(_value); }
    /// Clamps (and rounds) the value; does nothing when the result is the current value or the
    /// given value is not a number.
    void SetValue(float value, Notify notify);
    void SetValueWithoutNotify(float value) { SetValue(value, Notify::No); }
    /// Where the value lies in the range, 0 (min) to 1 (max); 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized, Notify notify);

    bool IsInteractable() const;
    /// Whether a finger is holding the slider.
    bool dragging() const { return _dragFinger >= 0; }

    /// Where the handle's centre lies along a rectangle that starts at `left` and is `width` long and
    /// `height` tall, for a normalized value: the handle stays inside, so its centre runs from half a
    /// height in from the left end to half a height in from the right end. Any units.
    static float HandleCentre(float left, float width, float height, float normalized);

    void OnPointerDown(const PointerEventData& data) override;
    void Update() override;
    bool AtRest() const override { return _dragFinger < 0; }

private:
    Event<float> _onValueChanged;

    /// The slider's rectangle in world units.
    struct Track {
        float left = 0.0F;
        float width = 0.0F;
        float height = 0.0F;
    };

    float Constrain(float value) const;
    /// Null without a UIRect: such a slider cannot be dragged.
    std::optional<Track> WorldTrack() const;
    /// The normalized value whose handle centre is at the world x, clamped to 0..1.
    float NormalizedAtWorldX(const Track& track, float worldX) const;
    float WorldXOf(Vector2 screen) const;
    void ReleaseDrag() { _dragFinger = -1; }

    float _minValue = 0.0F;
    float _maxValue = 1.0F;
    bool _wholeNumbers = false;
    Color _trackColor{0.80F, 0.78F, 0.75F, 1.0F};
    Color _fillColor{0.36F, 0.55F, 0.80F, 1.0F};
    Color _handleColor{1.0F, 1.0F, 1.0F, 1.0F};
    float _value = 0.0F;
    int _dragFinger = -1;
    /// World x from the finger to the handle's centre, kept while dragging.
    float _grabOffset = 0.0F;
    /// The frame the drag was last followed in; a drag that misses a frame has lost its finger.
    long _dragFrame = 0;
};

} // namespace platform
