#pragma once

#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"

/// The object's alpha/interactable/blocks-input group; null when there is no object or no group.
inline platform::UIGroup* GroupOf(platform::GameObject* object) {
    return object != nullptr ? object->GetComponent<platform::UIGroup>() : nullptr;
}
