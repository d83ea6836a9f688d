/*
 * Marks the scene's draw order stale when hit-test membership changes, and expands the world
 * bounds into corners.
 */
#include "platform/ui/UIRect.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace platform {

void UIRect::SetRaycastTarget(bool target) {
    if (_raycastTarget == target) {
        return;
    }
    _raycastTarget = target;
    scene().InvalidateDrawOrder();
}

std::array<Vector3, 4> UIRect::GetWorldCorners() const {
    const Bounds b = WorldBounds();
    const float z = transform().position().z;
    // A negative x scale makes b.left the greater x, so left and right corners trade places.
    return {Vector3{b.left, b.bottom, z}, Vector3{b.left, b.top, z}, Vector3{b.right, b.top, z},
            Vector3{b.right, b.bottom, z}};
}

} // namespace platform
