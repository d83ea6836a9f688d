#pragma once

#include "platform/ReferenceScreen.h"
#include "platform/ScreenOrientation.h"
#include "platform/Vector.h"

namespace platform {

/// The scene's one orthographic camera, looking along +z. It shows `orthographicSize` world units
/// above and below its position; the width follows the screen's aspect.
class Camera {
public:
    Vector3 position{0.0F, 0.0F, REFERENCE_CAMERA_Z};
    float orthographicSize = 5.0F;

    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    void SetScreenSize(int width, int height);
    ScreenOrientation orientation() const { return OrientationOf(_pixelWidth, _pixelHeight); }

    /// Chooses the size so that a world rectangle of the given extent, centred on the camera, fits the
    /// screen whole (letterboxed on the longer side).
    void FitReference(float worldWidth, float worldHeight);
    /// Centres the camera on the reference screen and shows its whole height: one world unit to a
    /// pixel on a screen of the reference size, until a front end fits the size to its window.
    void AimAtReferenceScreen();

    /// A screen point (pixels, origin bottom-left; z = distance in front of the camera) in world units.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// A world point in screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// World units per screen pixel.
    float WorldPerPixel() const;

private:
    int _pixelWidth = static_cast<int>(REFERENCE_SCREEN.x);
    int _pixelHeight = static_cast<int>(REFERENCE_SCREEN.y);
};

} // namespace platform
