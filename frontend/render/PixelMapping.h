#pragma once

#include "frontend/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {
class Camera;
}

namespace render {

/// World units to target pixels (top-left origin) for one camera: a scale and an origin, worked out
/// once per build.
class PixelMapping {
public:
    explicit PixelMapping(const platform::Camera& camera);
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The pixel rectangle spanned by two opposite world corners (a and b).
    PixelRect Map(float ax, float ay, float bx, float by) const {
        const float x1 = ax * _pixelsPerUnit + _originX;
        const float x2 = bx * _pixelsPerUnit + _originX;
        const float y1 = _originY - ay * _pixelsPerUnit;
        const float y2 = _originY - by * _pixelsPerUnit;
        return {std::min(x1, x2), std::min(y1, y2), std::abs(x1 - x2), std::abs(y1 - y2)};
    }

private:
    float _pixelsPerUnit;
    float _originX;
    float _originY;
};

} // namespace render
