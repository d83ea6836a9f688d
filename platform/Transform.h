#pragma once

#include "platform/Vector.h"

#include <vector>

namespace platform {

class GameObject;

/// Position and scale of an object in its parent's frame. There is no rotation: the world position
/// is the parent's world position plus the local position scaled by the parent's world scale.
/// Children keep the order in which they were attached. World values are kept once computed, until
/// a local value or a parent above changes.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Transform* parent() const { return _parent; }
    /// Attaches this transform as the last child of `parent` (or makes it a root), keeping its local
    /// values. Refused, with a line in the log, when `parent` is this transform or one below it.
    void SetParent(Transform* parent);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const {
        UpdateWorld();
        return _worldPosition;
    }
    /// Moves the object so that its world position becomes `position`.
    void SetPosition(Vector3 position);
    /// The product of the local scales from the root down to this transform.
    Vector3 lossyScale() const {
        UpdateWorld();
        return _worldScale;
    }

    /// Moves the object by a world-space offset.
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

private:
    /// Whether `other` is this transform or lies below it.
    bool IsSelfOrAncestorOf(const Transform& other) const;
    /// Marks the world values of this subtree stale. A stale transform's descendants are all stale,
    /// so the walk stops at the first one found so.
    void InvalidateWorld();
    void UpdateWorld() const {
        if (_worldStale) {
            ComputeWorld();
        }
    }
    void ComputeWorld() const;

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Vector3 _localScale{1.0F, 1.0F, 1.0F};
    mutable Vector3 _worldPosition;
    mutable Vector3 _worldScale{1.0F, 1.0F, 1.0F};
    mutable bool _worldStale = true;
};

} // namespace platform
