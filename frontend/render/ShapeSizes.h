#pragma once

#include "platform/ui/Image.h"

namespace render {

/// The chain of sizes a back end keeps a stretched or clipped shape's image in: from 16 to 256 pixels
/// high, so that a shape is always drawn from an image at most twice its size on screen (plain
/// bilinear filtering stays smooth at that ratio).
class ShapeSizes {
public:
    static constexpr int LEVELS = 5;
    static constexpr int SMALLEST = 16;
    /// Strength of the sheen laid over a bead (0..1).
    static constexpr float BEAD_SHEEN = 0.55F;

    /// The smallest level whose image is at least width x height pixels for a shape `aspect` times as
    /// wide as high; the largest for a shape larger than every level.
    static int LevelFor(int aspect, float width, float height);
    /// The height of the image of `sprite` at `level`: a plain rectangle looks the same at every size,
    /// so its image is 4 pixels high at each.
    static int HeightOf(platform::Sprite sprite, int level);
    /// Samples per side of a pixel to make an image `height` pixels high with: large images are only
    /// ever drawn smaller, where fewer samples do not show.
    static int SamplesFor(int height) { return height >= 128 ? 3 : 4; }
};

} // namespace render
