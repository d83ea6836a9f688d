#include "platform/ui/UIRect.h"

#include <algorithm>

namespace platform {

UIRect::Bounds UIRect::WorldBounds() const {
    return WorldBoundsAt(transform());
}

std::array<Vector3, 4> UIRect::GetWorldCorners() const {
    const Bounds b = WorldBounds();
    const float z = transform().position().z;
    return {Vector3{b.left, b.bottom, z}, Vector3{b.left, b.top, z}, Vector3{b.right, b.top, z},
            Vector3{b.right, b.bottom, z}};
}

bool UIRect::ContainsWorldPoint(Vector2 world) const {
    const Bounds b = WorldBounds();
    const float minX = std::min(b.left, b.right);
    const float maxX = std::max(b.left, b.right);
    const float minY = std::min(b.bottom, b.top);
    const float maxY = std::max(b.bottom, b.top);
    return world.x >= minX && world.x <= maxX && world.y >= minY && world.y <= maxY;
}

} // namespace platform
