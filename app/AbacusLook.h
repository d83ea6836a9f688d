#pragma once

#include "abacus/SorobanDama5.h"
#include "app/MenuPalette.h"
#include "platform/Color.h"

namespace app {

// The abacus's geometry in world units (reference pixels), relative to its centre, and its colours:
// shared by the scene and by the app's icon, which draws a few rods of the same abacus.
inline constexpr float ROD_PITCH = 52.0F;
inline constexpr float BORDER = 18.0F;
// Half the inner width around the app's 13 rods; each further rod widens the frame by one pitch.
inline constexpr float INNER_HALF_WIDTH_13 = 340.0F;
inline constexpr float LOWER_DECK = 150.0F; // From the inner bottom to the beam.
inline constexpr float BEAM = 14.0F;
inline constexpr float UPPER_DECK = 72.0F; // From the beam to the inner top.
inline constexpr float INNER_HEIGHT = LOWER_DECK + BEAM + UPPER_DECK;
inline constexpr float INNER_BOTTOM = -INNER_HEIGHT * 0.5F;
inline constexpr float BEAM_BOTTOM = INNER_BOTTOM + LOWER_DECK;
inline constexpr float BEAM_TOP = BEAM_BOTTOM + BEAM;
inline constexpr float OUTER_HEIGHT = INNER_HEIGHT + 2.0F * BORDER;
inline constexpr float BEAD_WIDTH = 48.0F;
inline constexpr float BEAD_HEIGHT = 28.0F;
inline constexpr float ROD_WIDTH = 6.0F;
inline constexpr float UNIT_DOT = 8.0F;
inline constexpr int UNIT_DOT_STEP = 3;

// The one-beads' limits in the lower deck's local units (its origin is the inner bottom): the bead
// next to the beam counts just below it, each further bead one bead height lower, and every bead
// rests ONE_BEAD_TRAVEL below where it counts.
inline constexpr float ONE_BEAD_TRAVEL = 34.0F;
inline constexpr float ONE_BEAD_COUNTED_0 = LOWER_DECK - 2.0F - BEAD_HEIGHT * 0.5F;
// The upper deck's origin sits so that the five-bead at its counted local Y 6 lies on the beam.
inline constexpr float UPPER_ORIGIN = BEAM_TOP + BEAD_HEIGHT * 0.5F - SorobanDama5::MIN_LOCAL_Y;

inline constexpr platform::Color32 FRAME_COLOR = DARK_WOOD;
inline constexpr platform::Color32 INNER_COLOR{222, 204, 172, 255};
inline constexpr platform::Color32 ROD_COLOR{128, 104, 76, 255};
inline constexpr platform::Color32 BEAM_COLOR{246, 236, 212, 255};
inline constexpr platform::Color32 BEAM_EDGE_COLOR{150, 120, 80, 255};
inline constexpr platform::Color32 DOT_COLOR{30, 20, 10, 255};
inline constexpr platform::Color32 BEAD_COLOR{92, 58, 33, 255};

/// Half the frame's inner width around `rodCount` rods.
constexpr float InnerHalfWidth(int rodCount) {
    return INNER_HALF_WIDTH_13 + static_cast<float>(rodCount - 13) * ROD_PITCH * 0.5F;
}

/// The x of rod `index` (0 the rightmost) of `rodCount` rods.
constexpr float RodX(int index, int rodCount) {
    return (static_cast<float>(rodCount - 1) * 0.5F - static_cast<float>(index)) * ROD_PITCH;
}

} // namespace app
