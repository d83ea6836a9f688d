#pragma once

#include "platform/Input.h"

#include <cstdint>
#include <vector>

namespace platform {

/// The touches a front end hands the engine each frame, from the press of a finger to the frame
/// after it lifts. Every front end drives one of these, so that tests see touches exactly as users
/// make them.
///
/// A touch is listed as Began in the first frame after its press, even when it moved or lifted
/// before that frame ran; then Moved or Stationary; then Ended (or Canceled) in one frame, and gone
/// in the next. Points are screen pixels, origin bottom-left; a point that is not finite is ignored.
class TouchLifecycle {
public:
    /// A finger goes down. Returns its id, the smallest from `firstId` up that no listed touch holds,
    /// or -1 (and nothing is listed) when the point is not finite.
    int Press(Vector2 screen, int firstId = 0);
    /// Moves a finger that is down and not lifted; a move to where it already is changes nothing.
    void Move(int fingerId, Vector2 screen);
    /// Lifts a finger where it last was.
    void Release(int fingerId);
    /// Lifts a finger at a last point (kept where it was when the point is not finite).
    void Release(int fingerId, Vector2 screen);
    /// The system took a finger away.
    void Cancel(int fingerId);
    void CancelAll();
    /// Forgets every touch at once, without an ended phase.
    void Clear();

    /// Whether the finger is down and not lifted.
    bool IsDown(int fingerId) const;

    /// The touches for the coming frame, in the order they went down.
    const std::vector<Touch>& touches() const { return _touches; }
    /// Called after a frame has seen the touches: ended ones leave, a lift that waited for its press
    /// to be seen shows as Ended, the others rest (Stationary) until moved.
    void EndFrame();

private:
    int IndexOf(int fingerId) const;

    std::vector<Touch> _touches;
    /// Per touch: lifted while still Began, so its end waits one frame.
    std::vector<std::uint8_t> _releasePending;
};

} // namespace platform
