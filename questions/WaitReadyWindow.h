#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"

namespace platform {
class GameObject;
}

/// The three-two-one count-down between the start button and the first question. Raises its finish
/// event when the time is over, then hides itself.
class WaitReadyWindow : public platform::Component {
public:
    using OnFinishWaitReadyEvent = platform::Event<>;

    /// Carries a fillable image showing the progress of the current second.
    platform::GameObject* CountDownImage = nullptr;
    /// Carries the label with the digit.
    platform::GameObject* CountDownText = nullptr;
    /// Seconds.
    float COUNT_TIME = 3.0F;

    void Update() override;
    bool AtRest() const override { return !_isStartWaiting; }

    /// Shows the window and starts (or restarts) the count-down from COUNT_TIME.
    void StartWaitReady();
    /// Ends a count-down under way without its finish event, and hides the window.
    void StopWaitReady();

    platform::EventSink<> onFinishWaitReadyEvent() { return platform::EventSink{_onFinishWaitReadyEvent}; }
    bool isStartWaiting() const { return _isStartWaiting; }

private:
    bool _isStartWaiting = false;
    /// Seconds left.
    float _waittime = 0.0F;
    OnFinishWaitReadyEvent _onFinishWaitReadyEvent;
};
