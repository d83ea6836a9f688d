#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <algorithm>

namespace platform {

void Transform::SetParent(Transform* parent) {
    if (_parent == parent) {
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
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)];
}

Vector3 Transform::position() const {
    if (_parent == nullptr) {
        return _localPosition;
    }
    return _parent->position() + Vector3::Scale(_localPosition, _parent->lossyScale());
}

void Transform::SetPosition(Vector3 position) {
    if (_parent == nullptr) {
        _localPosition = position;
        return;
    }
    const Vector3 origin = _parent->position();
    const Vector3 scale = _parent->lossyScale();
    const auto unscale = [](float offset, float s) {
        return s == 0.0F ? 0.0F : offset / s;
    };
    _localPosition = {unscale(position.x - origin.x, scale.x), unscale(position.y - origin.y, scale.y),
                      unscale(position.z - origin.z, scale.z)};
}

Vector3 Transform::lossyScale() const {
    if (_parent == nullptr) {
        return _localScale;
    }
    return Vector3::Scale(_parent->lossyScale(), _localScale);
}

} // namespace platform
