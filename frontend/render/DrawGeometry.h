#pragma once

#include "frontend/render/DrawList.h"
#include "platform/Color.h"

namespace render {

// Where a back end puts what a draw command asks for, worked out once for every back end, so that the
// window and the page place each shape and line alike. Pixels are the target's (top-left origin).

/// Corner radius of rounded rectangles in world units, at most half the shorter side.
inline constexpr float CORNER_RADIUS = 14.0F;
/// Colour of the letterbox bars around the layout.
inline constexpr platform::Color BAR_COLOR{0.11F, 0.10F, 0.09F, 1.0F};

/// The part of a shape's rectangle its fill shows: the left part of a horizontal fill, the bottom part
/// of a vertical one, the whole rectangle otherwise (a radial fill is swept inside the whole).
PixelRect ShownPart(const DrawCommand& command);

/// The corner radius of a rounded rectangle or pill in pixels: half the height for a pill,
/// `cornerRadius` world units otherwise, and at most half the shorter side either way.
float CornerRadiusOf(const DrawCommand& command, float cornerRadius, float pixelsPerUnit);

/// The top-left corner, on whole pixels (glyphs stay as crisp as they were rendered), of a text line
/// `lineWidth` pixels wide placed in the command's box: across by its alignment, and centred
/// vertically on the font's line height at that size, so that lines share a baseline whatever
/// letters they hold.
struct LinePlace {
    float x = 0.0F;
    float y = 0.0F;
};
LinePlace PlaceLine(const DrawCommand& command, int lineWidth, int fontHeight);

} // namespace render
