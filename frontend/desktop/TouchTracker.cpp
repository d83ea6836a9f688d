/*
 * Builds each frame's touch list from the pointer events that arrive between frames. Three vectors
 * indexed alike hold a touch, its source and whether its release is waiting, so Down appends to
 * all three and EndFrame compacts them together. Move and Up look their touch up through Find and
 * drop events of a source that is not down. EndFrame has to follow the frame's reading of the
 * list, since it removes finished touches and advances the phases of the rest.
 */
#include "frontend/desktop/TouchTracker.h"

#include <algorithm>

namespace desktop {

using platform::TouchPhase;

// A touch whose release is waiting no longer counts as down, so its source can press again in the
// same frame and gets an entry of its own.
int TouchTracker::Find(std::int64_t source) const {
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        if (_sources[i] == source && _touches[i].phase != TouchPhase::Ended &&
            _touches[i].phase != TouchPhase::Canceled && !_releasePending[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Finished touches hold their ids until EndFrame removes them: with 1 and 3 listed, the result is
// 2.
int TouchTracker::FreeFingerId() const {
    for (int id = 1;; ++id) {
        const bool used = std::any_of(_touches.begin(), _touches.end(),
                                      [id](const platform::Touch& touch) { return touch.fingerId == id; });
        if (!used) {
            return id;
        }
    }
}

void TouchTracker::Down(std::int64_t source, platform::Vector2 screen) {
    if (Find(source) >= 0) {
        return;
    }
    int fingerId = 0;
    if (source != MOUSE) {
        fingerId = FreeFingerId();
    } else if (std::any_of(_touches.begin(), _touches.end(),
                           [](const platform::Touch& touch) { return touch.fingerId == 0; })) {
        // The previous mouse touch is still ending; the new press waits for the next frame's list.
        fingerId = FreeFingerId();
    }
    _touches.push_back({fingerId, screen, TouchPhase::Began});
    _sources.push_back(source);
    _releasePending.push_back(false);
}

void TouchTracker::Move(std::int64_t source, platform::Vector2 screen) {
    const int index = Find(source);
    if (index < 0) {
        return;
    }
    platform::Touch& touch = _touches[static_cast<std::size_t>(index)];
    if (touch.position == screen) {
        return;
    }
    touch.position = screen;
    if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
    }
}

void TouchTracker::Up(std::int64_t source, platform::Vector2 screen) {
    const int index = Find(source);
    if (index < 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    _touches[i].position = screen;
    // Pressed and released within one frame: the touch stays Began for this frame, and EndFrame
    // makes it Ended for the next.
    if (_touches[i].phase == TouchPhase::Began) {
        _releasePending[i] = true;
    } else {
        _touches[i].phase = TouchPhase::Ended;
    }
}

void TouchTracker::CancelAll() {
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        _touches[i].phase = TouchPhase::Canceled;
        _releasePending[i] = false;
    }
}

void TouchTracker::EndFrame() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        const TouchPhase phase = _touches[i].phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            continue;
        }
        // `kept` never passes `i`, so compacting in place overwrites no entry still to be read.
        _touches[kept] = _touches[i];
        _sources[kept] = _sources[i];
        _touches[kept].phase = _releasePending[i] ? TouchPhase::Ended : TouchPhase::Stationary;
        _releasePending[kept] = false;
        ++kept;
    }
    _touches.resize(kept);
    _sources.resize(kept);
    _releasePending.resize(kept);
}

} // namespace desktop
