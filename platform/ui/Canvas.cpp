/*
 * Lays out the scene in two full passes over its objects, leaving out those inactive in the
 * hierarchy.
 */
#include "platform/ui/Canvas.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace platform {

void Canvas::ForceUpdateCanvases(Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (auto* fitter = object->GetComponent<ContentSizeFitter>();
            fitter != nullptr && object->activeInHierarchy()) {
            fitter->SetLayoutHorizontal();
        }
    }
    // Must follow the fitters: a row's left edge and centre depend on its own rectangle, whose
    // width a fitter may just have changed.
    for (const auto& object : scene.objects()) {
        if (auto* row = object->GetComponent<HorizontalLayoutGroup>();
            row != nullptr && object->activeInHierarchy()) {
            row->SetLayoutHorizontal();
        }
    }
}

} // namespace platform
