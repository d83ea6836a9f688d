#pragma once

#include "practice/CarrySetting.h"

#include <vector>

/// Draws the columns of the carrying practice from the engine's random source.
class CarryColumns {
public:
    /// Columns drawn freely before the steered draw takes over, for a column of a mode with a
    /// practised move that never met it.
    static constexpr int FREE_ATTEMPTS = 30;

    /// A column of `lines` lines of exactly `digits` digits, the first added, the others added or
    /// taken away (either with equal odds where both can be), none with the magnitude of the line
    /// before it. The running total never drops below 0, every step's
    /// moves keep to the mode's AllowedMoves, and where the mode has a PractisedMove some step uses
    /// it. The setting is clamped first. At most FREE_ATTEMPTS + 1 columns are drawn, each a few
    /// draws a line: nothing is drawn again without end.
    static std::vector<int> Draw(const CarrySetting& requested);

    /// The draw that cannot miss the practised move: a first line from which a step can use it,
    /// then such a step at once, then free lines. Draw's last resort; by itself for its tests.
    static std::vector<int> DrawSteered(const CarrySetting& requested);
};
