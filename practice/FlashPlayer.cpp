/*
 * Turns frame times into show and finish events, raised only when the schedule's moment changes;
 * the first Update after Play leaves the elapsed time at 0.
 */
#include "practice/FlashPlayer.h"

void FlashPlayer::Play(int count, double seconds) {
    _schedule = FlashSchedule(count, seconds);
    _elapsed = 0.0;
    _moment = {};
    _state = State::Armed;
}

void FlashPlayer::Update() {
    if (_state == State::Idle) {
        return;
    }
    if (_state == State::Armed) {
        _state = State::Playing;
    } else {
        _elapsed += DeltaTime();
    }
    const FlashSchedule::Moment now = _schedule.At(_elapsed);
    if (now == _moment) {
        return;
    }
    _moment = now;
    if (now.finished) {
        // Idle is set before the events, so a run that a listener starts is kept.
        _state = State::Idle;
        _onShowEvent.Invoke(-1);
        _onFinishedEvent.Invoke();
        return;
    }
    _onShowEvent.Invoke(now.shown);
}
