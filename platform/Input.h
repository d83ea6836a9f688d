#pragma once

#include "platform/Vector.h"

#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0; ///< Stays the same for one finger from Began to Ended.
    Vector2 position; ///< Screen pixels, origin bottom-left.
    TouchPhase phase = TouchPhase::Began;
};

/// The touches on the screen in the current frame, in list order. A touch that ended or was
/// cancelled is listed in the frame of its last phase and gone in the next.
class Input {
public:
    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return _touches; }

    /// Replaces the list for the coming frame; set by the runner before each frame.
    void SetTouches(const std::vector<Touch>& touches) { _touches.assign(touches.begin(), touches.end()); }

private:
    std::vector<Touch> _touches;
};

} // namespace platform
