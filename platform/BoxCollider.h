#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

/// A box the physics ray cast can hit, in the object's local units (scaled with the object).
class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size{1.0F, 1.0F, 1.0F};
};

/// One hit of a ray cast: the collider and the distance from the camera along the ray.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0.0F;
};

} // namespace platform
