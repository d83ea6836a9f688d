#pragma once

#include "frontend/feed/TouchTracker.h"
#include "platform/Key.h"
#include "platform/Vector.h"

#include <vector>

namespace platform {
class Scene;
}

namespace feed {

/// What a front end hands the scene at each frame: the touches, the mouse and its wheel, and the
/// keys pressed since the last frame. The window, the page and the headless runner gather their
/// input here as it comes and step the scene through it, so that every front end and every test
/// feeds a frame the same way.
class FrameFeed {
public:
    /// The longest frame the scene is told about in real time, so that a stall (a hidden tab, a
    /// dragged window) does not jump animations; seconds.
    static constexpr float MAX_FRAME_TIME = 0.1F;

    FrameFeed();

    TouchTracker& pointers() { return _pointers; }
    /// Where the mouse is now, in screen pixels (origin bottom-left).
    void MoveMouse(platform::Vector2 screen) { _mouse = screen; }
    /// Notches the wheel turned, positive away from the user; they add up until the next frame.
    void TurnWheel(float notches) { _wheelNotches += notches; }
    /// Whether a key event is the key going down or the system repeating it while held.
    enum class KeyPress { First, Repeat };
    /// A key went down; the next frame sees it, in the order pressed. A held key repeats the keys
    /// that type or move (digits, Backspace, the arrows), as in a text field; those that act once
    /// (hand in, close, clear) are left out when repeated, so that holding one does not act again.
    void PressKey(platform::Key key, KeyPress press = KeyPress::First);

    /// Hands the gathered input to the scene and runs one frame of `deltaTime` seconds; the wheel's
    /// notches and the keys are then spent, and the touches move on to their next phase.
    void Step(platform::Scene& scene, float deltaTime);
    /// Step, but leaves the frame out when, with the gathered input handed over, the scene is at rest
    /// (platform::Scene::AtRest): the frame would change nothing. True when it stepped.
    bool StepUnlessAtRest(platform::Scene& scene, float deltaTime);
    /// Step with the real time since the last frame, cut to MAX_FRAME_TIME.
    void StepElapsed(platform::Scene& scene, float elapsed);

private:
    void HandOver(platform::Scene& scene);

    TouchTracker _pointers;
    platform::Vector2 _mouse;
    float _wheelNotches = 0.0F;
    std::vector<platform::Key> _keys;
};

} // namespace feed
