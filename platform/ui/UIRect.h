#pragma once

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

#include <algorithm>
#include <array>

namespace platform {

/// A UI rectangle: `size` in the object's local units, placed on the object's position by `pivot`
/// (0,0 bottom-left .. 1,1 top-right) and scaled with the object.
class UIRect : public Component {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { AssignDrawn(_size, size); }
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { AssignDrawn(_pivot, pivot); }
    /// Whether pointer hit tests see this rectangle (the scene keeps a list of those that do).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target);

    /// The rectangle in world units: its left and bottom edges, then right and top.
    struct Bounds {
        float left;
        float bottom;
        float right;
        float top;
    };
    Bounds WorldBounds() const { return WorldBoundsAt(transform()); }
    /// The same for the rectangle placed by `transform`, which must be its object's.
    Bounds WorldBoundsAt(const Transform& transform) const {
        const Vector3 origin = transform.position();
        const Vector3 scale = transform.lossyScale();
        const float left = origin.x - _pivot.x * _size.x * scale.x;
        const float bottom = origin.y - _pivot.y * _size.y * scale.y;
        return {left, bottom, left + _size.x * scale.x, bottom + _size.y * scale.y};
    }

    /// World corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    bool ContainsWorldPoint(Vector2 world) const {
        const Bounds b = WorldBounds();
        return world.x >= std::min(b.left, b.right) && world.x <= std::max(b.left, b.right) &&
               world.y >= std::min(b.bottom, b.top) && world.y <= std::max(b.bottom, b.top);
    }

private:
    Vector2 _size{100.0F, 100.0F};
    Vector2 _pivot{0.5F, 0.5F};
    bool _raycastTarget = true;
};

} // namespace platform
