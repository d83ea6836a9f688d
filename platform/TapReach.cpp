#include "platform/TapReach.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/UIRect.h"

namespace platform {

bool TapWouldReach(const Scene& scene, const GameObject& object) {
    const UIRect* rect = object.rect();
    if (!object.activeInHierarchy() || rect == nullptr) {
        return false;
    }
    const auto corners = rect->GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5F;
    const GameObject* hit = scene.HitTestUI(scene.camera().WorldToScreenPoint(centre).XY());
    // The event system hands a tap to the nearest object up from the one hit that listens.
    for (const GameObject* o = hit; o != nullptr;) {
        if (!o->pointerTargets().empty()) {
            return o == &object;
        }
        const Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return false;
}

} // namespace platform
