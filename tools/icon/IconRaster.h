#pragma once

#include "tools/icon/IconShape.h"

#include <cstdint>
#include <vector>

namespace icon {

/// Paints the shapes, in order, into a size x size image with the app's own shape masks: straight
/// alpha RGBA8, rows from the top, transparent where no shape lies. The shapes are laid on a canvas
/// of at least 1024 pixels a side, at whole pixels as the window lays them, and the canvas is then
/// averaged down, so that a small icon shows every shape at its true weight.
std::vector<std::uint8_t> PaintIcon(const std::vector<IconShape>& shapes, int size);

} // namespace icon
