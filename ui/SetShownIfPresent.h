#pragma once

#include "platform/GameObject.h"
#include "ui/Misc.h"

/// Shows or hides an object through its group, as Misc::SetObjectEnable and SetObjectDisable do;
/// nothing when the scene left the reference unset.
inline void SetShownIfPresent(platform::GameObject* object, bool shown) {
    if (object == nullptr) {
        return;
    }
    if (shown) {
        Misc::SetObjectEnable(*object);
    } else {
        Misc::SetObjectDisable(*object);
    }
}
