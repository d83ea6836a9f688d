/*
 * Sizes a camera to its target and refits it only when the pixel size differs from the last one
 * followed.
 */
#include "frontend/render/ScreenFollower.h"

#include "platform/Camera.h"

namespace render {

void ScreenFollower::Fit(platform::Camera& camera, int width, int height, platform::Vector2 reference) {
    camera.SetScreenSize(width, height);
    const platform::Vector2 oriented = platform::OrientedReference(reference, camera.orientation());
    camera.FitReference(oriented.x, oriented.y);
}

bool ScreenFollower::Follow(platform::Camera& camera, int width, int height, platform::Vector2 reference) {
    // A rejected size is not stored, so 800x600, 0x0, then 800x600 again fits just once.
    if (width <= 0 || height <= 0 || (width == _width && height == _height)) {
        return false;
    }
    _width = width;
    _height = height;
    Fit(camera, width, height, reference);
    return true;
}

} // namespace render
