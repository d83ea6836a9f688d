/*
 * Walks from an object up through its parents and combines the groups found on the way. Nothing is
 * cached, so a changed group or parent counts at the next call.
 */
#include "platform/ui/UIGroup.h"

#include "platform/GameObject.h"

namespace platform {

float UIGroup::EffectiveAlpha(const GameObject& object) {
    // Neutral start: without groups the result is 1, and a 0.5 group inside another 0.5 group
    // gives 0.25.
    float alpha = 1.0F;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const UIGroup* group = t->gameObject().group()) {
            alpha *= group->ClampedAlpha();
        }
    }
    return alpha;
}

bool UIGroup::EffectiveInteractable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        // The first refusing group settles the answer; objects without a group are passed over.
        if (const UIGroup* group = t->gameObject().group(); group != nullptr && !group->interactable) {
            return false;
        }
    }
    return true;
}

bool UIGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const UIGroup* group = t->gameObject().group(); group != nullptr && !group->blocksRaycasts) {
            return false;
        }
    }
    return true;
}

} // namespace platform
