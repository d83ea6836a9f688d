#include "frontend/headless/HeadlessRunner.h"

#include "platform/ui/UIRect.h"

#include <algorithm>

namespace headless {

using platform::TouchPhase;

HeadlessRunner::HeadlessRunner(platform::Scene& scene, int screenWidth, int screenHeight) : _scene(scene) {
    _scene.camera().SetScreenSize(screenWidth, screenHeight);
}

void HeadlessRunner::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        _scene.input().SetTouches(_touches);
        _scene.Step(deltaTime);
        // What the frame has seen moves on: ended touches leave, the others rest until moved again.
        std::erase_if(_touches, [](const platform::Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (auto& touch : _touches) {
            touch.phase = TouchPhase::Stationary;
        }
    }
}

void HeadlessRunner::RunFor(float seconds, float deltaTime) {
    const int frames = std::max(1, static_cast<int>(seconds / deltaTime + 0.5F));
    Step(frames, deltaTime);
}

int HeadlessRunner::Press(platform::Vector2 screen) {
    const int id = _nextFingerId++;
    _touches.push_back({id, screen, TouchPhase::Began});
    return id;
}

platform::Touch* HeadlessRunner::FindTouch(int fingerId) {
    for (auto& touch : _touches) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

void HeadlessRunner::Move(int fingerId, platform::Vector2 screen) {
    if (platform::Touch* touch = FindTouch(fingerId)) {
        touch->position = screen;
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
    }
}

void HeadlessRunner::Release(int fingerId) {
    if (platform::Touch* touch = FindTouch(fingerId)) {
        touch->phase = TouchPhase::Ended;
    }
}

void HeadlessRunner::Cancel(int fingerId) {
    if (platform::Touch* touch = FindTouch(fingerId)) {
        touch->phase = TouchPhase::Canceled;
    }
}

void HeadlessRunner::DropAllTouches() {
    _touches.clear();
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
