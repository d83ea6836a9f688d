#include "platform/ui/UIRect.h"

#include "platform/Transform.h"

#include <algorithm>

namespace platform {

std::array<Vector3, 4> UIRect::GetWorldCorners() const {
    const Vector3 origin = transform().position();
    const Vector3 scale = transform().lossyScale();
    const float left = origin.x - pivot.x * size.x * scale.x;
    const float bottom = origin.y - pivot.y * size.y * scale.y;
    const float right = left + size.x * scale.x;
    const float top = bottom + size.y * scale.y;
    return {Vector3{left, bottom, origin.z}, Vector3{left, top, origin.z}, Vector3{right, top, origin.z},
            Vector3{right, bottom, origin.z}};
}

bool UIRect::ContainsWorldPoint(Vector2 world) const {
    const auto corners = GetWorldCorners();
    const float minX = std::min(corners[0].x, corners[2].x);
    const float maxX = std::max(corners[0].x, corners[2].x);
    const float minY = std::min(corners[0].y, corners[2].y);
    const float maxY = std::max(corners[0].y, corners[2].y);
    return world.x >= minX && world.x <= maxX && world.y >= minY && world.y <= maxY;
}

} // namespace platform
