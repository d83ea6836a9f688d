/*
 * Collects input between frames and gives it to the scene's Input in HandOver, before the scene
 * steps or is found at rest; the touch tracker closes the frame last.
 */
#include "frontend/feed/FrameFeed.h"

#include "platform/Scene.h"

#include <algorithm>

namespace feed {
namespace {

/// Keys a frame usually sees at most; room for them is made once, so that typing does not allocate.
constexpr std::size_t KEYS_PER_FRAME = 16;

} // namespace

FrameFeed::FrameFeed() {
    _keys.reserve(KEYS_PER_FRAME);
}

void FrameFeed::PressKey(platform::Key key, KeyPress press) {
    using platform::Key;
    const bool repeats =
        platform::DigitOf(key) >= 0 || key == Key::Backspace || key == Key::Left || key == Key::Right;
    if (press == KeyPress::Repeat && !repeats) {
        return;
    }
    _keys.push_back(key);
}

void FrameFeed::HandOver(platform::Scene& scene) {
    platform::Input& input = scene.input();
    input.SetTouches(_pointers.touches());
    input.SetMouse(_mouse, _wheelNotches);
    input.SetKeys(_keys);
    // The mouse position stays, while notches and keys reach one frame only.
    _wheelNotches = 0.0F;
    _keys.clear();
}

void FrameFeed::Step(platform::Scene& scene, float deltaTime) {
    HandOver(scene);
    scene.Step(deltaTime);
    _pointers.EndFrame();
}

bool FrameFeed::StepUnlessAtRest(platform::Scene& scene, float deltaTime) {
    HandOver(scene);
    // Asked only after the hand-over, so that fresh input can count in the answer.
    const bool atRest = scene.AtRest();
    if (!atRest) {
        scene.Step(deltaTime);
    }
    _pointers.EndFrame();
    return !atRest;
}

void FrameFeed::StepElapsed(platform::Scene& scene, float elapsed) {
    // A stall of 0.4 s steps the scene by 0.1 s.
    Step(scene, std::min(elapsed, MAX_FRAME_TIME));
}

} // namespace feed
