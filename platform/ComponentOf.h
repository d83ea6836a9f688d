#pragma once

#include "platform/GameObject.h"

namespace platform {

/// The object's component of type T; null when there is no object or it has no T. The scene leaves
/// some of a component's references to other objects unset, and every reader of one goes through here.
template <typename T> T* ComponentOf(const GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace platform
