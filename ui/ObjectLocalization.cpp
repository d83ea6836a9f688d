/*
 * Applies one language choice to both lists through the groups of the listed objects; an object
 * without a group does not change.
 */
#include "ui/ObjectLocalization.h"

#include "platform/GameObject.h"
#include "ui/LocalityController.h"
#include "ui/Misc.h"

namespace {

void ShowAll(const std::vector<platform::GameObject*>& objects, bool show) {
    for (platform::GameObject* object : objects) {
        if (object == nullptr) {
            continue;
        }
        if (show) {
            Misc::SetObjectEnable(*object);
        } else {
            Misc::SetObjectDisable(*object);
        }
    }
}

} // namespace

void ObjectLocalization::Start() {
    if (LocalityController::IsJapaneseFor(*this)) {
        // The English list is written last in both branches, so an object in both lists ends
        // hidden in Japanese and shown in English.
        ShowAll(ObjectJ, true);
        ShowAll(ObjectE, false);
    } else {
        ShowAll(ObjectJ, false);
        ShowAll(ObjectE, true);
    }
}
