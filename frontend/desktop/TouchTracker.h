#pragma once

#include "platform/Input.h"

#include <cstdint>
#include <vector>

namespace desktop {

/// Turns pointer events into the touch list of each frame. The mouse is touch 0 while its button is
/// held; each finger of a touch device gets the smallest id from 1 up that is free when it goes down. A touch
/// is listed as Began in its first frame even when it moved or lifted before the frame ran, then
/// Moved or Stationary, and Ended in the frame after its release.
class TouchTracker {
public:
    static constexpr std::int64_t MOUSE = -1;

    /// A pointer went down at a screen position (pixels, origin bottom-left). `source` is MOUSE or the
    /// device's finger id.
    void Down(std::int64_t source, platform::Vector2 screen);
    void Move(std::int64_t source, platform::Vector2 screen);
    void Up(std::int64_t source, platform::Vector2 screen);
    /// The system took every pointer away (focus lost): each touch ends as cancelled.
    void CancelAll();

    /// The touches for the coming frame, in the order they went down.
    const std::vector<platform::Touch>& touches() const { return _touches; }
    /// Called after the frame has seen the touches: ended ones leave, the others rest until moved.
    void EndFrame();

private:
    int Find(std::int64_t source) const;
    int FreeFingerId() const;

    std::vector<platform::Touch> _touches;
    std::vector<std::int64_t> _sources;
    std::vector<bool> _releasePending;
};

} // namespace desktop
