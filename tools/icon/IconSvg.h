#pragma once

#include "tools/icon/IconShape.h"

#include <string>
#include <vector>

namespace icon {

/// The shapes, in order, as an SVG document of 512 x 512 units: boxes, rounded boxes, discs and
/// beads, each bead the app's own outline, rounded by the same amount and shaded by a gradient taken
/// from the app's lit bead mask down its middle. Shapes of other sprites are left out.
std::string IconSvg(const std::vector<IconShape>& shapes);

} // namespace icon
