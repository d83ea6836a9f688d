#include "platform/GameObject.h"

#include "platform/Scene.h"

namespace platform {

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
        if (!t->gameObject()._active) {
            return false;
        }
    }
    return true;
}

void GameObject::Register(Component& component) {
    _scene.Register(component);
}

} // namespace platform
