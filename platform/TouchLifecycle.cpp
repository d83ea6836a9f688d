/*
 * Turns presses, moves and lifts that arrive between frames into touch phases that can be read
 * once a frame. _touches and _releasePending are parallel vectors: an index means the same finger
 * in both, so they must grow, shrink and shift together. Press, Move, Release and Cancel work on
 * the current list, and EndFrame, due after a frame has read it, drops finished touches and sets
 * the phases for the next one.
 */
#include "platform/TouchLifecycle.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

int TouchLifecycle::IndexOf(int fingerId) const {
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        if (_touches[i].fingerId == fingerId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool TouchLifecycle::IsDown(int fingerId) const {
    const int index = IndexOf(fingerId);
    return index >= 0 && !IsOver(_touches[static_cast<std::size_t>(index)].phase) &&
           _releasePending[static_cast<std::size_t>(index)] == 0;
}

int TouchLifecycle::Press(Vector2 screen, int firstId) {
    if (!IsFinite(screen)) {
        return -1;
    }
    int id = std::max(0, firstId);
    while (IndexOf(id) >= 0) {
        // Ended and cancelled touches hold their id until EndFrame drops them; with 0 and 2 listed
        // and firstId 0, the new finger gets 1.
        ++id;
    }
    _touches.push_back({id, screen, TouchPhase::Began});
    _releasePending.push_back(0);
    return id;
}

void TouchLifecycle::Move(int fingerId, Vector2 screen) {
    if (!IsFinite(screen) || !IsDown(fingerId)) {
        return;
    }
    Touch& touch = _touches[static_cast<std::size_t>(IndexOf(fingerId))];
    if (touch.position == screen) {
        return;
    }
    touch.position = screen;
    if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
    }
}

void TouchLifecycle::Release(int fingerId) {
    if (!IsDown(fingerId)) {
        return;
    }
    const auto i = static_cast<std::size_t>(IndexOf(fingerId));
    if (_touches[i].phase == TouchPhase::Began) {
        // The phase stays Began until a frame has seen it, so a quick tap shows Began in one frame
        // and Ended in the next; IsDown is already false meanwhile.
        _releasePending[i] = 1;
    } else {
        _touches[i].phase = TouchPhase::Ended;
    }
}

void TouchLifecycle::Release(int fingerId, Vector2 screen) {
    if (IsFinite(screen) && IsDown(fingerId)) {
        _touches[static_cast<std::size_t>(IndexOf(fingerId))].position = screen;
    }
    Release(fingerId);
}

void TouchLifecycle::Cancel(int fingerId) {
    const int index = IndexOf(fingerId);
    if (index < 0 || IsOver(_touches[static_cast<std::size_t>(index)].phase)) {
        return;
    }
    _touches[static_cast<std::size_t>(index)].phase = TouchPhase::Canceled;
    _releasePending[static_cast<std::size_t>(index)] = 0;
}

void TouchLifecycle::CancelAll() {
    for (const Touch& touch : _touches) {
        Cancel(touch.fingerId);
    }
}

void TouchLifecycle::Clear() {
    _touches.clear();
    _releasePending.clear();
}

void TouchLifecycle::EndFrame() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        if (IsOver(_touches[i].phase)) {
            continue;
        }
        // Compacts in place: kept is at most i, so unread entries are not overwritten. The flag at
        // i is read before the one at kept is cleared, since both can be the same slot.
        _touches[kept] = _touches[i];
        _touches[kept].phase = _releasePending[i] != 0 ? TouchPhase::Ended : TouchPhase::Stationary;
        _releasePending[kept] = 0;
        ++kept;
    }
    _touches.resize(kept);
    _releasePending.resize(kept);
}

} // namespace platform
