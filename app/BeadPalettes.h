#pragma once

#include "platform/Color.h"

#include <array>

namespace platform {
class Scene;
}
class ColorSettingMenu;

namespace app {

struct AbacusObjects;

// The two palettes after the six plain colours, for learners who need more contrast or who read the
// places by colour. Colours from the Okabe-Ito set, which stays distinct under every common colour
// blindness; the rods turn black under them, so that each bead stands out from the rod behind it
// by far more than the 3:1 that WCAG asks of graphics.
inline constexpr int HIGH_CONTRAST_SWATCH = 6;
inline constexpr int PLACE_VALUE_SWATCH = 7;
inline constexpr platform::Color32 HIGH_CONTRAST_BEAD{240, 228, 66, 255}; // Yellow.
/// The ones, thousands and millions groups of three rods; the colours repeat from the billions up.
inline constexpr std::array<platform::Color32, 3> PLACE_VALUE_BEADS{{
    {230, 159, 0, 255},  // Orange.
    {86, 180, 233, 255}, // Sky blue.
    {0, 158, 115, 255},  // Bluish green.
}};
inline constexpr platform::Color32 CONTRAST_ROD{0, 0, 0, 255};

/// Makes the colour menu's two last swatches fixed palettes that recolour the rods and, for the
/// place-value one, give each group of three rods from the ones place up its own bead colour. The
/// other swatches draw every bead in the one shared material and the rods as built.
void WireBeadPalettes(platform::Scene& scene, ColorSettingMenu& menu, const AbacusObjects& abacus);

} // namespace app
