/*
 * Works out the scale and origin that put the camera's position at the centre of the target.
 */
#include "frontend/render/PixelMapping.h"

#include "platform/Camera.h"

namespace render {

// Both origins read _pixelsPerUnit, so it must stay declared before them.
PixelMapping::PixelMapping(const platform::Camera& camera)
    : _pixelsPerUnit(1.0F / camera.WorldPerPixel()),
      _originX(static_cast<float>(camera.pixelWidth()) * 0.5F - camera.position.x * _pixelsPerUnit),
      _originY(static_cast<float>(camera.pixelHeight()) * 0.5F + camera.position.y * _pixelsPerUnit) {}

} // namespace render
