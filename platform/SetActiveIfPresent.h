#pragma once

#include "platform/GameObject.h"

namespace platform {

/// Sets the object's own active flag; nothing when the scene left the reference unset.
inline void SetActiveIfPresent(GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace platform
