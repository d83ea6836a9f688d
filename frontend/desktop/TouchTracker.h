#pragma once

#include "platform/TouchLifecycle.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace desktop {

/// Turns pointer events into the touch list of each frame, through the engine's touch lifecycle.
/// The mouse is touch 0 while its button is held; each finger of a touch device gets the smallest id
/// from 1 up that is free when it goes down.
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
    const std::vector<platform::Touch>& touches() const { return _touches.touches(); }
    /// Called after the frame has seen the touches.
    void EndFrame() { _touches.EndFrame(); }

private:
    /// The finger id of a source that is down, or -1.
    int FingerOf(std::int64_t source) const;

    platform::TouchLifecycle _touches;
    /// The sources that are down, with their finger ids.
    std::vector<std::pair<std::int64_t, int>> _held;
};

} // namespace desktop
