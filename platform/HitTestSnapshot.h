#pragma once

#include "platform/BoxCollider.h"
#include "platform/Vector.h"

#include <cstdint>
#include <vector>

namespace platform {

class GameObject;
class Scene;
class Transform;
class UIGroup;
class UIRect;

/// What the pointer hit test reads of a scene, laid out flat for many touches in one frame: the world
/// bounds of every live UI rectangle that takes input and that no group above it (or on its object)
/// keeps from blocking, topmost first, and the world box of every live collider. It answers as
/// Scene::HitTestUI and Scene::RaycastNonAlloc would for as long as the scene does not change; whoever
/// holds it takes it again after anything that may have changed the scene. Which rectangles, groups
/// and colliders are live is kept from one taking to the next while the scene's activity stays the
/// same; the groups' blocking flags and the world bounds are read at each taking.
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
    /// An active object, in drawing order, that has a group or a live input rectangle (or both).
    struct Node {
        const UIGroup* group;
        const UIRect* rect;
        const Transform* transform;
        /// Index just past the last node of the object's subtree: where the walk goes on when the
        /// group lets touches through.
        int end;
    };
    struct LiveCollider {
        BoxCollider* collider;
        const Transform* transform;
    };

    /// Renews the nodes and the live colliders when the scene's order, its activity or its colliders
    /// changed since they were made.
    void RefreshLive(const Scene& scene);

    /// Blocking rectangles bottom first, the first `_rectCount` of them; HitAt reads them from the top.
    std::vector<Rect> _rects;
    std::size_t _rectCount = 0;
    std::vector<Box> _boxes;
    std::vector<Node> _nodes;
    /// The scene's drawing-order index of each node, sorted, for finding the ends of subtrees.
    std::vector<int> _nodeOrderIndex;
    std::vector<LiveCollider> _liveColliders;
    std::uint64_t _orderVersion = 0;
    std::uint64_t _activityVersion = 0;
    std::size_t _colliderCount = 0;
};

} // namespace platform
