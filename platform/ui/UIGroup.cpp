#include "platform/ui/UIGroup.h"

#include "platform/GameObject.h"

namespace platform {

float UIGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0F;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const auto* group = t->gameObject().GetComponent<UIGroup>()) {
            alpha *= group->alpha;
        }
    }
    return alpha;
}

bool UIGroup::EffectiveInteractable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const auto* group = t->gameObject().GetComponent<UIGroup>();
            group != nullptr && !group->interactable) {
            return false;
        }
    }
    return true;
}

bool UIGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const auto* group = t->gameObject().GetComponent<UIGroup>();
            group != nullptr && !group->blocksRaycasts) {
            return false;
        }
    }
    return true;
}

} // namespace platform
