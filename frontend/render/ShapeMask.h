#pragma once

#include "platform/Color.h"
#include "platform/ui/Image.h"

#include <array>
#include <cstdint>
#include <vector>

namespace render {

/// Pixels of one shape, made by supersampling: straight-alpha RGBA8, rows from the top.
/// Shapes are white with their coverage in alpha, so that a back end tints them with the command's
/// colour; the bead carries its shading in the colour channels, which the tint multiplies.
class ShapeMask {
public:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The shape of `sprite` filling a width x height image; `samples` per side of each pixel.
    static ShapeMask Make(platform::Sprite sprite, int width, int height, int samples = 4);
    /// The soft white sheen laid over a bead (drawn untinted, with the bead's alpha).
    static ShapeMask MakeBeadHighlight(int width, int height, int samples = 4);
    /// A bead in `tint` with its sheen laid over at `sheen` strength (0..1), as drawing the tinted bead
    /// and then the sheen would leave it over an opaque background: made at the size it is drawn, it
    /// takes one untinted copy instead of two scaled ones.
    static ShapeMask MakeLitBead(int width, int height, platform::Color tint, float sheen, int samples = 4);
    /// The bead's shape is every point within BEAD_ROUNDING of its core outline, a hexagon in the
    /// square [-1, 1]^2 (y up) given corner by corner: for a drawing of the same bead by other means.
    static constexpr float BEAD_ROUNDING = 0.16F;
    static std::array<std::array<float, 2>, 6> BeadOutline();

    /// Width over height of the image a sprite is best made at.
    static int AspectOf(platform::Sprite sprite) { return sprite == platform::Sprite::Bead ? 2 : 1; }

    std::uint8_t AlphaAt(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
    }
};

} // namespace render
