#include "platform/HitTestSnapshot.h"

#include "platform/Scene.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>

namespace platform {

void HitTestSnapshot::RefreshLive(const Scene& scene) {
    const std::uint64_t orderVersion = scene.DrawOrderVersion();
    if (orderVersion == _orderVersion && scene.ActivityVersion() == _activityVersion &&
        scene._colliders.size() == _colliderCount) {
        return;
    }
    _orderVersion = orderVersion;
    _activityVersion = scene.ActivityVersion();
    _colliderCount = scene._colliders.size();
    _liveRects.clear();
    const auto& rects = scene._inputRects;
    for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
        if ((*it)->enabled() && (*it)->gameObject().activeInHierarchy()) {
            _liveRects.push_back(*it);
        }
    }
    _liveColliders.clear();
    for (BoxCollider* collider : scene._colliders) {
        if (collider->enabled() && collider->gameObject().activeInHierarchy()) {
            _liveColliders.push_back(collider);
        }
    }
}

void HitTestSnapshot::Take(const Scene& scene) {
    RefreshLive(scene);
    _rects.clear();
    for (const UIRect* rect : _liveRects) {
        const UIRect::Bounds b = rect->WorldBounds();
        _rects.push_back({std::min(b.left, b.right), std::min(b.bottom, b.top), std::max(b.left, b.right),
                          std::max(b.bottom, b.top), &rect->gameObject()});
    }
    _boxes.clear();
    for (BoxCollider* collider : _liveColliders) {
        _boxes.push_back({collider->WorldBounds(), collider});
    }
}

GameObject* HitTestSnapshot::HitAt(const Scene& scene, Vector2 screenPosition) const {
    const Vector3 world = scene.camera().ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0F});
    for (const Rect& rect : _rects) {
        if (world.x >= rect.minX && world.x <= rect.maxX && world.y >= rect.minY && world.y <= rect.maxY &&
            UIGroup::EffectiveBlocksRaycasts(*rect.object)) {
            return rect.object;
        }
    }
    // The nearest box; the first of equally near ones.
    const Box* nearest = nullptr;
    float nearestDistance = 0.0F;
    for (const Box& box : _boxes) {
        float distance = 0.0F;
        if (box.box.Hit(world, scene.camera().position.z, distance) &&
            (nearest == nullptr || distance < nearestDistance)) {
            nearest = &box;
            nearestDistance = distance;
        }
    }
    return nearest != nullptr ? &nearest->collider->gameObject() : nullptr;
}

} // namespace platform
