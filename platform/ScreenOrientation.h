#pragma once

#include "platform/Vector.h"

namespace platform {

/// Which way up the screen is held. A square screen counts as portrait, the app's own shape.
enum class ScreenOrientation { Portrait, Landscape };

constexpr ScreenOrientation OrientationOf(int width, int height) {
    return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

/// The reference area for an orientation, given the portrait one (world units): landscape turns it
/// on its side, so that a 720x1280 reference becomes 1280x720.
constexpr Vector2 OrientedReference(Vector2 portrait, ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Landscape ? Vector2{portrait.y, portrait.x} : portrait;
}

} // namespace platform
