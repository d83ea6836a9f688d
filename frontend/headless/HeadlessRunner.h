#pragma once

#include "frontend/feed/FrameFeed.h"
#include "platform/Input.h"
#include "platform/Key.h"
#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"

#include <functional>
#include <string_view>

namespace headless {

/// Steps a scene frame by frame with a fixed time step and injected touches and keys, as a test or a
/// tool drives it. Touch helpers take screen pixels (origin bottom-left) or world points.
class HeadlessRunner {
public:
    static constexpr float FRAME_TIME = 1.0F / 60.0F;
    /// Pixels of the screen it runs on unless told otherwise: the reference screen's size.
    static constexpr int REFERENCE_WIDTH = static_cast<int>(platform::REFERENCE_SCREEN.x);
    static constexpr int REFERENCE_HEIGHT = static_cast<int>(platform::REFERENCE_SCREEN.y);

    explicit HeadlessRunner(platform::Scene& scene, int screenWidth = REFERENCE_WIDTH,
                            int screenHeight = REFERENCE_HEIGHT);

    /// Gives the screen a new size in pixels, with the camera fitted to the portrait `reference` (world
    /// units) turned to the screen's orientation, as a window that was resized or turned.
    void Resize(int width, int height, platform::Vector2 reference = platform::REFERENCE_SCREEN);

    /// Runs `frames` frames of `deltaTime` seconds each, starting the scene first if needed.
    void Step(int frames = 1, float deltaTime = FRAME_TIME);
    /// Runs frames until `seconds` have passed (at least one frame).
    void RunFor(float seconds, float deltaTime = FRAME_TIME);

    // Touches follow platform::TouchLifecycle, as on a device: a press shows as Began in the next
    // frame, even when it is released before that frame runs; a release shows as Ended once the
    // press has been seen, and the touch is gone in the frame after.

    /// A finger goes down. Returns the finger id, or -1 for a point that is not finite.
    int Press(platform::Vector2 screen);
    /// Moves a finger that is down; it shows as Moved in the next frame.
    void Move(int fingerId, platform::Vector2 screen);
    /// Lifts a finger where it last was.
    void Release(int fingerId);
    /// Cancels a finger (the system took it away).
    void Cancel(int fingerId);
    /// Removes every touch at once, without an ended phase.
    void DropAllTouches();

    /// Turns the mouse wheel by `notches` (positive away from the user) with the mouse at a screen
    /// point; the next frame sees the turn, later frames see the mouse resting there.
    void Wheel(platform::Vector2 screen, float notches);

    /// Presses a key: the next frame sees it, and only that frame.
    void PressKey(platform::Key key) { _feed.PressKey(key); }

    platform::Vector2 WorldToScreen(platform::Vector3 world) const;
    int PressWorld(platform::Vector3 world) { return Press(WorldToScreen(world)); }
    void MoveWorld(int fingerId, platform::Vector3 world) { Move(fingerId, WorldToScreen(world)); }

    /// Taps the centre of the named object's UI rectangle: down in one frame, up in the next.
    /// Returns false when there is no such active object.
    bool Tap(std::string_view objectName);

    platform::Scene& scene() { return _scene; }

    /// When set, a frame at which the scene is at rest (Scene::AtRest) is left out, as the window
    /// leaves it out while it waits for input; the watcher is still called.
    bool leaveOutRestFrames = false;
    /// Frames left out so far.
    long framesLeftOut() const { return _framesLeftOut; }

    /// Called after every frame the runner steps, for a watcher that looks at each frame as a
    /// window would draw it.
    std::function<void()> afterFrame;

private:
    platform::TouchLifecycle& touches() { return _feed.pointers().fingers(); }

    platform::Scene& _scene;
    feed::FrameFeed _feed;
    long _framesLeftOut = 0;
};

} // namespace headless
