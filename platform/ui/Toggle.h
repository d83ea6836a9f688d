#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"
#include "platform/ui/Notify.h"

namespace platform {

/// An on/off switch drawn as a pill-shaped track with a knob, in the object's UIRect. A tap (a touch
/// pressed and released on it) flips it while it and every group above it are interactable.
///
/// The drawing reads the state each frame, so a state set while the object is inactive shows as soon
/// as the object is active again.
class Toggle : public Component, public IPointerClickHandler {
public:
    using Notify = platform::Notify;

    bool interactable = true;
    Color onColor() const { return _onColor; }
    void SetOnColor(Color color) { AssignDrawn(_onColor, color); }
    Color offColor() const { return _offColor; }
    void SetOffColor(Color color) { AssignDrawn(_offColor, color); }
    Color knobColor() const { return _knobColor; }
    void SetKnobColor(Color color) { AssignDrawn(_knobColor, color); }

    // Raised by a change with Notify::Yes: first the turn-on or turn-off event, then onValueChanged
    // with the new state. A listener may set the state again; that change raises its own events and
    // the older change raises nothing further.
    EventSink<> onTurnedOn{_onTurnedOn};
    EventSink<> onTurnedOff{_onTurnedOff};
    EventSink<bool> onValueChanged{_onValueChanged};

    bool isOn() const { return _isOn; }
    /// Does nothing when the state stays the same.
    void SetIsOn(bool on, Notify notify);

    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& data) override;

private:
    Event<> _onTurnedOn;
    Event<> _onTurnedOff;
    Event<bool> _onValueChanged;
    Color _onColor{0.30F, 0.69F, 0.40F, 1.0F};
    Color _offColor{0.72F, 0.71F, 0.69F, 1.0F};
    Color _knobColor{1.0F, 1.0F, 1.0F, 1.0F};
    bool _isOn = false;
};

} // namespace platform
