#pragma once

#include "platform/Key.h"
#include "platform/Vector.h"

#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0; ///< Stays the same for one finger from Began to Ended.
    Vector2 position; ///< Screen pixels, origin bottom-left.
    TouchPhase phase = TouchPhase::Began;
};

/// The touches on the screen in the current frame, in list order, and the keys pressed since the
/// previous frame. A touch that ended or was cancelled is listed in the frame of its last phase and
/// gone in the next; a key is listed in one frame only.
class Input {
public:
    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return _touches; }

    /// Replaces the list for the coming frame; set by the runner before each frame.
    void SetTouches(const std::vector<Touch>& touches) { _touches.assign(touches.begin(), touches.end()); }

    /// Where the mouse of a desktop front end last was (screen pixels, origin bottom-left).
    Vector2 mousePosition() const { return _mousePosition; }
    /// Notches the mouse wheel turned since the previous frame, positive away from the user; 0 where
    /// there is no wheel.
    float mouseWheel() const { return _mouseWheel; }
    /// Set by the runner before each frame, with the notches of that frame only.
    void SetMouse(Vector2 position, float wheelNotches) {
        _mousePosition = position;
        _mouseWheel = wheelNotches;
    }

    /// The keys pressed since the previous frame, in the order they went down (a held key's repeats
    /// included).
    const std::vector<Key>& keys() const { return _keys; }
    /// Replaces the keys for the coming frame; set by the runner before each frame.
    void SetKeys(const std::vector<Key>& keys) { _keys.assign(keys.begin(), keys.end()); }

private:
    std::vector<Touch> _touches;
    std::vector<Key> _keys;
    Vector2 _mousePosition;
    float _mouseWheel = 0.0F;
};

} // namespace platform
