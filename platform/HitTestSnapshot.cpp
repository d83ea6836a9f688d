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
    const auto& order = scene.DrawOrder();
    const auto& ends = scene.DrawOrderSubtreeEnds();
    _nodes.clear();
    _nodeOrderIndex.clear();
    for (std::size_t i = 0; i < order.size();) {
        const GameObject& object = *order[i];
        if (!object.activeInHierarchy()) {
            i = static_cast<std::size_t>(ends[i]);
            continue;
        }
        const UIRect* rect = object.rect();
        if (rect != nullptr && !(rect->raycastTarget() && rect->enabled())) {
            rect = nullptr;
        }
        if (rect != nullptr || object.group() != nullptr) {
            _nodes.push_back({object.group(), rect, &object.transform(), ends[i]});
            _nodeOrderIndex.push_back(static_cast<int>(i));
        }
        ++i;
    }
    // A node's end so far is its subtree's end in the drawing order: the first node at or past it.
    for (Node& node : _nodes) {
        node.end = static_cast<int>(std::lower_bound(_nodeOrderIndex.begin(), _nodeOrderIndex.end(), node.end) -
                                    _nodeOrderIndex.begin());
    }
    _liveColliders.clear();
    for (BoxCollider* collider : scene._colliders) {
        if (collider->enabled() && collider->gameObject().activeInHierarchy()) {
            _liveColliders.push_back({collider, &collider->transform()});
        }
    }
}

void HitTestSnapshot::Take(const Scene& scene) {
    RefreshLive(scene);
    // Written through local pointers: appending would store and reload the vectors' ends at every
    // entry, a chain that costs more than the bounds themselves. Room for every node is kept, so that
    // the list is not filled out again at each taking.
    _rects.resize(_nodes.size());
    const Node* nodes = _nodes.data();
    Rect* rectOut = _rects.data();
    std::size_t rects = 0;
    for (std::size_t i = 0, n = _nodes.size(); i < n;) {
        const Node& node = nodes[i];
        // A group that lets touches through does so for everything below it: none of it blocks.
        if (node.group != nullptr && !node.group->blocksRaycasts) {
            i = static_cast<std::size_t>(node.end);
            continue;
        }
        if (node.rect != nullptr) {
            const UIRect::Bounds b = node.rect->WorldBoundsAt(*node.transform);
            rectOut[rects++] = {std::min(b.left, b.right), std::min(b.bottom, b.top), std::max(b.left, b.right),
                                std::max(b.bottom, b.top), &node.rect->gameObject()};
        }
        ++i;
    }
    _rectCount = rects;
    _boxes.resize(_liveColliders.size());
    const LiveCollider* live = _liveColliders.data();
    Box* boxOut = _boxes.data();
    for (std::size_t i = 0, n = _liveColliders.size(); i < n; ++i) {
        boxOut[i] = {live[i].collider->WorldBoundsAt(*live[i].transform), live[i].collider};
    }
}

GameObject* HitTestSnapshot::HitAt(const Scene& scene, Vector2 screenPosition) const {
    const Vector3 world = scene.camera().ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0F});
    for (std::size_t i = _rectCount; i-- > 0;) {
        const Rect& rect = _rects[i];
        if (world.x >= rect.minX && world.x <= rect.maxX && world.y >= rect.minY && world.y <= rect.maxY) {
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
