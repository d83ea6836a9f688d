#pragma once

#include "platform/BoxCollider.h"
#include "platform/Vector.h"

#include <vector>

namespace platform {

class GameObject;
class Scene;

/// What the pointer hit test reads of a scene, laid out flat for many touches in one frame: the world
/// bounds of every live UI rectangle that takes input, topmost first, and the world box of every live
/// collider. It answers as Scene::HitTestUI and Scene::RaycastNonAlloc would for as long as the scene
/// does not change; whoever holds it takes it again after anything that may have changed the scene.
class HitTestSnapshot {
public:
    void Take(const Scene& scene);

    /// The topmost UI rectangle's object under a screen point, else the nearest collider's, else null.
    GameObject* HitAt(const Scene& scene, Vector2 screenPosition) const;

private:
    struct Rect {
        float minX;
        float minY;
        float maxX;
        float maxY;
        GameObject* object;
    };
    struct Box {
        BoxCollider::WorldBox box;
        BoxCollider* collider;
    };

    std::vector<Rect> _rects;
    std::vector<Box> _boxes;
};

} // namespace platform
