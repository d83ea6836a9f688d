/*
 * Maps each pointer source that is down to a finger id of the touch lifecycle, in the pairs of
 * _held; Down adds a pair, Up and Cancel end the touch and drop the pair, and a Move, Up or Cancel
 * of an unknown source does nothing.
 */
#include "frontend/feed/TouchTracker.h"

#include <algorithm>

namespace feed {

int TouchTracker::FingerOf(std::int64_t source) const {
    for (const auto& [heldSource, fingerId] : _held) {
        if (heldSource == source) {
            return fingerId;
        }
    }
    return -1;
}

void TouchTracker::Forget(std::int64_t source) {
    std::erase_if(_held, [source](const auto& held) { return held.first == source; });
}

void TouchTracker::Down(std::int64_t source, platform::Vector2 screen) {
    // A second Down of a held source is dropped, so a source has one pair at most.
    if (FingerOf(source) >= 0) {
        return;
    }
    // A new mouse press while the previous one is still ending gets another id for that frame.
    const int fingerId = _touches.Press(screen, source == MOUSE ? 0 : 1);
    // A refused press is not held, so its later Move and Up do nothing.
    if (fingerId >= 0) {
        _held.emplace_back(source, fingerId);
    }
}

void TouchTracker::Move(std::int64_t source, platform::Vector2 screen) {
    const int fingerId = FingerOf(source);
    if (fingerId >= 0) {
        _touches.Move(fingerId, screen);
    }
}

void TouchTracker::Up(std::int64_t source, platform::Vector2 screen) {
    const int fingerId = FingerOf(source);
    if (fingerId < 0) {
        return;
    }
    _touches.Release(fingerId, screen);
    Forget(source);
}

void TouchTracker::Cancel(std::int64_t source) {
    const int fingerId = FingerOf(source);
    if (fingerId < 0) {
        return;
    }
    _touches.Cancel(fingerId);
    Forget(source);
}

void TouchTracker::CancelAll() {
    _touches.CancelAll();
    _held.clear();
}

} // namespace feed
