/*
 * Converts between screen pixels and world units with one scale for both axes, derived from
 * orthographicSize and the pixel height. Set the screen size before fitting, since the fit uses
 * the aspect of that moment.
 */
#include "platform/Camera.h"

#include <algorithm>

namespace platform {

void Camera::SetScreenSize(int width, int height) {
    // At least 1, because both sizes end up as divisors.
    _pixelWidth = std::max(1, width);
    _pixelHeight = std::max(1, height);
}

void Camera::FitReference(float worldWidth, float worldHeight) {
    const float screenAspect = static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight);
    const float referenceAspect = worldWidth / worldHeight;
    // A 1000 by 500 rectangle on a 400 by 400 screen is limited by width: 1000 / 1 * 0.5 = 500, so
    // 1000 units show each way.
    orthographicSize =
        screenAspect >= referenceAspect ? worldHeight * 0.5F : worldWidth / screenAspect * 0.5F;
}

void Camera::AimAtReferenceScreen() {
    position = {0.0F, 0.0F, REFERENCE_CAMERA_Z};
    orthographicSize = REFERENCE_SCREEN.y * 0.5F;
}

float Camera::WorldPerPixel() const {
    return 2.0F * orthographicSize / static_cast<float>(_pixelHeight);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float k = WorldPerPixel();
    return {position.x + (screen.x - static_cast<float>(_pixelWidth) * 0.5F) * k,
            position.y + (screen.y - static_cast<float>(_pixelHeight) * 0.5F) * k, position.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // Inverse of ScreenToWorldPoint; orthographicSize must not be 0 here.
    const float k = WorldPerPixel();
    return {(world.x - position.x) / k + static_cast<float>(_pixelWidth) * 0.5F,
            (world.y - position.y) / k + static_cast<float>(_pixelHeight) * 0.5F, world.z - position.z};
}

} // namespace platform
