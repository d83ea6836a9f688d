#pragma once

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

#include <algorithm>
#include <cmath>

namespace platform {

/// A box the physics ray cast can hit, in the object's local units (scaled with the object).
class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size{1.0F, 1.0F, 1.0F};

    /// The box in world units: its centre and half extents.
    struct WorldBox {
        Vector3 center;
        Vector3 half;

        /// Whether a ray from a camera at depth `cameraZ` straight through `world` (x and y) hits the
        /// box in front of the camera; then `distance` is how far along the ray (0 from inside).
        bool Hit(Vector3 world, float cameraZ, float& distance) const {
            if (std::abs(world.x - center.x) > half.x || std::abs(world.y - center.y) > half.y) {
                return false;
            }
            const float front = center.z - half.z - cameraZ;
            if (front + 2.0F * half.z < 0.0F) {
                return false; // Behind the camera.
            }
            distance = std::max(0.0F, front);
            return true;
        }
    };
    WorldBox WorldBounds() const { return WorldBoundsAt(transform()); }
    /// The same for the box placed by `t`, which must be its object's.
    WorldBox WorldBoundsAt(const Transform& t) const {
        const Vector3 scale = t.lossyScale();
        return {t.position() + Vector3::Scale(center, scale),
                {std::abs(size.x * scale.x) * 0.5F, std::abs(size.y * scale.y) * 0.5F,
                 std::abs(size.z * scale.z) * 0.5F}};
    }
};

/// One hit of a ray cast: the collider and the distance from the camera along the ray.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0.0F;
};

} // namespace platform
