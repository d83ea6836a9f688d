#pragma once

#include "platform/Vector.h"

namespace platform {
class Camera;
}

namespace render {

/// Keeps a camera sized to the target it draws on, with the reference layout fitted in and
/// letterboxed. The window, the page and the off-screen image each follow their own target with one.
class ScreenFollower {
public:
    /// Sizes the camera to a width x height pixel target and fits the portrait `reference` (world
    /// units) into it, turned on its side on a target wider than tall.
    static void Fit(platform::Camera& camera, int width, int height, platform::Vector2 reference);

    /// Fits the camera when the target's size changed since the last call; a size that is not
    /// positive (a target being made or lost) is left out. True when the camera was fitted.
    bool Follow(platform::Camera& camera, int width, int height, platform::Vector2 reference);

    /// The size last followed, in pixels; 0 before the first.
    int width() const { return _width; }
    int height() const { return _height; }

private:
    int _width = 0;
    int _height = 0;
};

} // namespace render
