#pragma once

#include "tools/icon/IconShape.h"

#include <vector>

namespace icon {

enum class IconVariant {
    /// The abacus on a transparent ground, filling the square's width.
    Plain,
    /// The abacus on a ground that fills the whole square, small enough to stay whole inside the
    /// circle of 80 % of the side that a launcher's mask may cut the icon to.
    Maskable,
};

/// The app's icon: a few rods of the app's own abacus, with its proportions and colours, the beads
/// set to a number. Shapes come back in drawing order.
std::vector<IconShape> IconPicture(IconVariant variant);

} // namespace icon
