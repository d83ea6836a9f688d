#pragma once

#include "platform/Vector.h"

#include <vector>

namespace platform {

class GameObject;

/// Position and scale of an object in its parent's frame. There is no rotation: the world position
/// is the parent's world position plus the local position scaled by the parent's world scale.
/// Children keep the order in which they were attached.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Transform* parent() const { return _parent; }
    /// Attaches this transform as the last child of `parent` (or makes it a root), keeping its local values.
    void SetParent(Transform* parent);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 position() const;
    /// Moves the object so that its world position becomes `position`.
    void SetPosition(Vector3 position);
    /// The product of the local scales from the root down to this transform.
    Vector3 lossyScale() const;

    /// Moves the object by a world-space offset.
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }

private:
    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Vector3 _localScale{1.0F, 1.0F, 1.0F};
};

} // namespace platform
