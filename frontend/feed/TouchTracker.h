#pragma once

#include "platform/TouchLifecycle.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace feed {

/// Turns a window's or a page's pointer events into the touch list of each frame, through the
/// engine's touch lifecycle. The mouse is touch 0 while its button is held; each finger of a touch
/// device gets the smallest id from 1 up that is free when it goes down.
class TouchTracker {
public:
    static constexpr std::int64_t MOUSE = -1;

    /// A pointer went down at a screen position (pixels, origin bottom-left). `source` is MOUSE or the
    /// device's finger id.
    void Down(std::int64_t source, platform::Vector2 screen);
    void Move(std::int64_t source, platform::Vector2 screen);
    void Up(std::int64_t source, platform::Vector2 screen);
    /// The system took one pointer away (for a gesture of its own): its touch ends as cancelled.
    void Cancel(std::int64_t source);
    /// The system took every pointer away (focus lost): each touch ends as cancelled.
    void CancelAll();

    /// Whether the source went down and has not come up since.
    bool IsDown(std::int64_t source) const { return FingerOf(source) >= 0; }

    /// The touches for the coming frame, in the order they went down.
    const std::vector<platform::Touch>& touches() const { return _touches.touches(); }
    /// The lifecycle itself, for a runner that presses fingers by their ids (tests): the tracker
    /// keeps to the fingers of its own sources.
    platform::TouchLifecycle& fingers() { return _touches; }
    /// Called after the frame has seen the touches.
    void EndFrame() { _touches.EndFrame(); }

private:
    /// The finger id of a source that is down, or -1.
    int FingerOf(std::int64_t source) const;
    void Forget(std::int64_t source);

    platform::TouchLifecycle _touches;
    /// The sources that are down, with their finger ids.
    std::vector<std::pair<std::int64_t, int>> _held;
};

} // namespace feed
