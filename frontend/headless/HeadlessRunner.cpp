/*
 * Drives a scene without a window: input calls only gather in the frame feed or its touch
 * lifecycle, and Step then runs the frames that see them. Press, Move, Release and Cancel go
 * straight to the lifecycle by finger id, past the tracker's sources. RunFor and Tap are built on
 * Step, so the rest-frame rule and the afterFrame watcher hold for them too.
 */
#include "frontend/headless/HeadlessRunner.h"

#include "frontend/render/ScreenFollower.h"
#include "platform/Camera.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace headless {

HeadlessRunner::HeadlessRunner(platform::Scene& scene, int screenWidth, int screenHeight) : _scene(scene) {
    _scene.camera().SetScreenSize(screenWidth, screenHeight);
}

void HeadlessRunner::Resize(int width, int height, platform::Vector2 reference) {
    render::ScreenFollower::Fit(_scene.camera(), width, height, reference);
}

void HeadlessRunner::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        if (leaveOutRestFrames) {
            _framesLeftOut += _feed.StepUnlessAtRest(_scene, deltaTime) ? 0 : 1;
        } else {
            _feed.Step(_scene, deltaTime);
        }
        if (afterFrame) {
            afterFrame();
        }
    }
}

void HeadlessRunner::RunFor(float seconds, float deltaTime) {
    // Rounded, not cut, as a float quotient can fall just under a whole number: 0.5 s at 1/60 s
    // gives 30 frames, and 0 s gives 1.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / deltaTime)));
    Step(frames, deltaTime);
}

int HeadlessRunner::Press(platform::Vector2 screen) {
    return touches().Press(screen);
}

void HeadlessRunner::Move(int fingerId, platform::Vector2 screen) {
    touches().Move(fingerId, screen);
}

void HeadlessRunner::Release(int fingerId) {
    touches().Release(fingerId);
}

void HeadlessRunner::Cancel(int fingerId) {
    touches().Cancel(fingerId);
}

void HeadlessRunner::DropAllTouches() {
    touches().Clear();
}

void HeadlessRunner::Wheel(platform::Vector2 screen, float notches) {
    _feed.MoveMouse(screen);
    _feed.TurnWheel(notches);
}

platform::Vector2 HeadlessRunner::WorldToScreen(platform::Vector3 world) const {
    return _scene.camera().WorldToScreenPoint(world).XY();
}

bool HeadlessRunner::Tap(std::string_view objectName) {
    platform::GameObject* object = _scene.Find(objectName);
    if (object == nullptr) {
        return false;
    }
    platform::Vector3 centre = object->transform().position();
    // Opposite corners give the middle whatever the pivot; without a UIRect the transform's
    // position is tapped.
    if (const auto* rect = object->GetComponent<platform::UIRect>()) {
        const auto corners = rect->GetWorldCorners();
        centre = (corners[0] + corners[2]) * 0.5F;
    }
    const int finger = PressWorld(centre);
    Step();
    Release(finger);
    Step();
    return true;
}

} // namespace headless
