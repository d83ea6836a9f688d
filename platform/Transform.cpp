/*
 * Keeps a tree of positions and scales whose world values are computed on demand. Setters change
 * local values and mark the subtree stale; position() and lossyScale() later recompute through
 * ComputeWorld, which first brings the parent up to date. InvalidateWorld may stop early only
 * because a fresh transform never sits below a stale one, a rule that SetParent and ComputeWorld
 * both have to keep.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"

#include <algorithm>

namespace platform {

void Transform::SetParent(Transform* parent) {
    if (_parent == parent) {
        return;
    }
    // A loop in the tree would make the walks up the parents and the recursion into children run
    // without end, so this is checked before any link changes.
    if (parent != nullptr && IsSelfOrAncestorOf(*parent)) {
        Log("SetParent of \"" + _owner.name() +
            "\" refused: the new parent is the object itself or below it");
        return;
    }
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    _owner.scene().InvalidateDrawOrder();
    _owner.scene().NoteLookChange(&_owner);
    InvalidateWorld();
    _owner.RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)];
}

bool Transform::IsSelfOrAncestorOf(const Transform& other) const {
    for (const Transform* t = &other; t != nullptr; t = t->_parent) {
        if (t == this) {
            return true;
        }
    }
    return false;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position == _localPosition) {
        return;
    }
    _localPosition = position;
    _owner.scene().NoteLookChange(&_owner);
    InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == _localScale) {
        return;
    }
    _localScale = scale;
    _owner.scene().NoteLookChange(&_owner);
    InvalidateWorld();
}

void Transform::SetPosition(Vector3 position) {
    if (_parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const Vector3 origin = _parent->position();
    const Vector3 scale = _parent->lossyScale();
    // Inverts ComputeWorld on one axis: under a parent at 10 with scale 2, world 16 becomes local
    // 3. With a parent scale of 0 no local value can move the world position, so 0 is used instead
    // of dividing.
    const auto unscale = [](float offset, float s) {
        return s == 0.0F ? 0.0F : offset / s;
    };
    SetLocalPosition({unscale(position.x - origin.x, scale.x), unscale(position.y - origin.y, scale.y),
                      unscale(position.z - origin.z, scale.z)});
}

void Transform::InvalidateWorld() {
    if (_worldStale) {
        return;
    }
    _worldStale = true;
    for (Transform* child : _children) {
        child->InvalidateWorld();
    }
}

void Transform::ComputeWorld() const {
    if (_parent == nullptr) {
        _worldPosition = _localPosition;
        _worldScale = _localScale;
    } else {
        const Vector3 parentPosition = _parent->position();
        const Vector3 parentScale = _parent->lossyScale();
        _worldPosition = parentPosition + Vector3::Scale(_localPosition, parentScale);
        _worldScale = Vector3::Scale(parentScale, _localScale);
    }
    _worldStale = false;
}

} // namespace platform
