#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "practice/FlashSchedule.h"

/// Runs a flash run's schedule on the frame clock. The first number shows at the player's first
/// frame after Play; from then on the frame times are summed, so each change lands on the first
/// frame at or after its moment, whatever the frame rate, and nothing drifts.
class FlashPlayer : public platform::Component {
public:
    /// The index of the number now showing, or -1 for the blank between two numbers.
    using OnShowEvent = platform::Event<int>;
    /// The last number has gone.
    using OnFinishedEvent = platform::Event<>;

    void Update() override;
    bool AtRest() const override { return _state == State::Idle; }

    /// Starts a run of `count` numbers over `seconds`; a run already going stops without finishing.
    void Play(int count, double seconds);
    /// Stops the run without raising the finish.
    void Stop() { _state = State::Idle; }
    bool IsPlaying() const { return _state != State::Idle; }
    /// The number showing now, or -1.
    int Shown() const { return _moment.shown; }

    platform::EventSink<int> onShowEvent() { return platform::EventSink{_onShowEvent}; }
    platform::EventSink<> onFinishedEvent() { return platform::EventSink{_onFinishedEvent}; }

private:
    enum class State { Idle, Armed, Playing };

    State _state = State::Idle;
    FlashSchedule _schedule;
    /// Seconds since the first number showed, summed in double so that a minute of float frame
    /// times loses nothing that shows.
    double _elapsed = 0.0;
    FlashSchedule::Moment _moment;
    OnShowEvent _onShowEvent;
    OnFinishedEvent _onFinishedEvent;
};
