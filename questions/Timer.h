#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"

namespace platform {
class GameObject;
class Text;
} // namespace platform

/// The test's time limit: a count-down in milliseconds shown as minutes and seconds, which raises a
/// time-out once when it runs out, and a count-up in 10 ms ticks.
class Timer : public platform::Component {
public:
    using OnTimeoutEvent = platform::Event<>;

    platform::GameObject* MinText = nullptr;
    platform::GameObject* SecText = nullptr;

    void Start() override;
    void Update() override;
    bool AtRest() const override { return !_isTimerStarted && !_isCountdownTimerStarted; }

    /// Sets the remaining time and shows it at once; does not start the count-down.
    void SetCountDownTimer(float timemssec);
    void StartCountDownTimer() { _isCountdownTimerStarted = true; }
    /// Freezes the remaining time and the labels.
    void StopCountDownTimer() { _isCountdownTimerStarted = false; }
    /// Milliseconds left.
    float GetDownTimerRemaining() const { return _restDownTimeMs; }
    float GetDownTimerelapsedTime() const { return _restDownTimeMs; }

    void StartTimer();
    void StartCountUpTimer(float /*time*/) { StartTimer(); }
    void StopTimer() { _isTimerStarted = false; }
    /// The count-up in 10 ms ticks.
    int GetTimeCount() const { return _time10ms; }
    int GetTime() const { return _time10ms; }
    void ResetTimer() {}

    platform::EventSink<> onTimeoutEvent() { return platform::EventSink{_onTimeoutEvent}; }

private:
    /// Shows a time in 10 ms ticks as whole minutes and seconds, both at least two digits.
    void ShowTicks(int ticks);
    void ShowMilliseconds(float milliseconds);

    bool _isTimerStarted = false;
    platform::Text* _minText = nullptr;
    platform::Text* _secText = nullptr;
    /// Nothing binds it: the hundredths are not shown.
    [[maybe_unused]] platform::Text* _msecText = nullptr;
    /// Seconds.
    float _timetmp = 0.0F;
    int _time10ms = 0;
    bool _isCountdownTimerStarted = false;
    float _restDownTimeMs = 0.0F;
    OnTimeoutEvent _onTimeoutEvent;
};
