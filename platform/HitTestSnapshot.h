#pragma once

#include "platform/BoxCollider.h"
#include "platform/Vector.h"

#include <cstdint>
#include <vector>

namespace platform {

class GameObject;
class Scene;
class UIRect;

/// What the pointer hit test reads of a scene, laid out flat for many touches in one frame: the world
/// bounds of every live UI rectangle that takes input, topmost first, and the world box of every live
/// collider. It answers as Scene::HitTestUI and Scene::RaycastNonAlloc would for as long as the scene
/// does not change; whoever holds it takes it again after anything that may have changed the scene.
/// Which rectangles and colliders are live is kept from one taking to the next while the scene's
/// activity stays the same.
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

    /// Renews the lists of live rectangles and colliders when the scene's order, its activity or its
    /// colliders changed since they were made.
    void RefreshLive(const Scene& scene);

    std::vector<Rect> _rects;
    std::vector<Box> _boxes;
    /// The input rectangles, topmost first, and the colliders that are enabled on active objects.
    std::vector<const UIRect*> _liveRects;
    std::vector<BoxCollider*> _liveColliders;
    std::uint64_t _orderVersion = 0;
    std::uint64_t _activityVersion = 0;
    std::size_t _colliderCount = 0;
};

} // namespace platform
