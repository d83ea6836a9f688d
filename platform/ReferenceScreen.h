#pragma once

#include "platform/Vector.h"

namespace platform {

/// The portrait phone screen the whole scene is laid out for, in world units centred on the origin
/// (x from -360 to 360, y from -640 to 640). The front ends scale it to their window, letterboxed;
/// tests and benchmarks show it one world unit to a pixel on a screen of the same size.
inline constexpr Vector2 REFERENCE_SCREEN{720.0F, 1280.0F};
/// The camera's z: in front of every object, all of which stand at z = 0.
inline constexpr float REFERENCE_CAMERA_Z = -10.0F;

} // namespace platform
