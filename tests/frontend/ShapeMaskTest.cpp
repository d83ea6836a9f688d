/*
 * Checks the pixel images of the shapes by probing single pixels, without comparing whole
 * pictures. Masks are RGBA bytes in rows from the top, four to a pixel: alpha holds the coverage
 * and the colour channels the shading. The tests go from plain coverage over edge smoothing to the
 * bead, whose shaded mask and separate highlight are finally compared with the version that
 * combines them.
 */
#include "frontend/render/ShapeMask.h"

#include <gtest/gtest.h>

namespace {

using platform::Sprite;
using render::ShapeMask;

// Sample points in fractions of the image (x right, y down) and whether the shape covers them.
struct Probe {
    float x;
    float y;
    bool covered;
};

struct Case {
    Sprite sprite;
    Probe probes[3];
};

TEST(ShapeMask, CoversTheShapeOfEachSprite) {
    const Case cases[] = {
        {Sprite::Rect, {{0.01F, 0.01F, true}, {0.5F, 0.5F, true}, {0.99F, 0.99F, true}}},
        {Sprite::RoundedRect, {{0.01F, 0.01F, false}, {0.5F, 0.5F, true}, {0.5F, 0.02F, true}}},
        {Sprite::Circle, {{0.05F, 0.05F, false}, {0.5F, 0.5F, true}, {0.5F, 0.03F, true}}},
        {Sprite::Ring, {{0.5F, 0.5F, false}, {0.5F, 0.06F, true}, {0.05F, 0.05F, false}}},
        {Sprite::Check, {{0.39F, 0.74F, true}, {0.2F, 0.2F, false}, {0.85F, 0.2F, true}}},
        {Sprite::Cross, {{0.5F, 0.5F, true}, {0.5F, 0.1F, false}, {0.2F, 0.2F, true}}},
        {Sprite::Line, {{0.5F, 0.5F, true}, {0.1F, 0.9F, true}, {0.9F, 0.9F, false}}},
        {Sprite::Star, {{0.5F, 0.5F, true}, {0.5F, 0.2F, true}, {0.05F, 0.95F, false}}},
        {Sprite::Bead, {{0.5F, 0.5F, true}, {0.03F, 0.05F, false}, {0.05F, 0.5F, true}}},
        {Sprite::Triangle, {{0.5F, 0.5F, true}, {0.5F, 0.1F, true}, {0.1F, 0.2F, false}}},
        {Sprite::Pill, {{0.05F, 0.05F, false}, {0.5F, 0.5F, true}, {0.5F, 0.03F, true}}},
    };
    for (const Case& c : cases) {
        // Wider shapes get more columns at the same 64 rows, so the fractions of the probes
        // stretch with the image.
        const int width = 64 * ShapeMask::AspectOf(c.sprite);
        const ShapeMask mask = ShapeMask::Make(c.sprite, width, 64);
        ASSERT_EQ(mask.rgba.size(), static_cast<std::size_t>(width) * 64 * 4);
        for (const Probe& probe : c.probes) {
            // Truncation keeps the pixel inside: 0.99 * 64 = 63.36 gives 63, the last one.
            const int x = static_cast<int>(probe.x * static_cast<float>(width));
            const int y = static_cast<int>(probe.y * 64.0F);
            // Alpha must be exactly full or empty, so a probe has to lie clear of the smoothed
            // edge.
            EXPECT_EQ(mask.AlphaAt(x, y), probe.covered ? 255 : 0)
                << "sprite " << static_cast<int>(c.sprite) << " at " << probe.x << "," << probe.y;
        }
    }
}

TEST(ShapeMask, SmoothsEdgesWithPartialCoverage) {
    const ShapeMask mask = ShapeMask::Make(Sprite::Circle, 64, 64);
    // Along a row through the centre, coverage rises from nothing to full over the edge pixels.
    int partial = 0;
    // Only the left half is walked, because coverage falls again towards the right edge.
    for (int x = 0; x < 32; ++x) {
        const int alpha = mask.AlphaAt(x, 20);
        partial += alpha > 0 && alpha < 255 ? 1 : 0;
        if (x > 0) {
            EXPECT_GE(alpha, mask.AlphaAt(x - 1, 20));
        }
    }
    EXPECT_GE(partial, 1);
    // The last argument sets the samples per pixel. With a single one a pixel is either hit or
    // missed.
    const ShapeMask coarse = ShapeMask::Make(Sprite::Circle, 64, 64, 1);
    for (int x = 0; x < 64; ++x) {
        const int alpha = coarse.AlphaAt(x, 20);
        EXPECT_TRUE(alpha == 0 || alpha == 255) << "one sample per pixel cannot be partial";
    }
}

TEST(ShapeMask, ShadesTheBeadsLowerConeDarker) {
    const ShapeMask mask = ShapeMask::Make(Sprite::Bead, 128, 64);
    const auto red = [&](int x, int y) {
        return mask.rgba[(static_cast<std::size_t>(y) * 128 + x) * 4];
    };
    // Rows 16 and 48 lie equally far from the middle row 32, so the difference comes from the
    // shading and not from the shape.
    EXPECT_GT(red(64, 16), red(64, 48));
    EXPECT_LT(red(64, 48), 255);
    const ShapeMask sheen = ShapeMask::MakeBeadHighlight(128, 64);
    EXPECT_GT(sheen.AlphaAt(52, 16), sheen.AlphaAt(64, 50));
    EXPECT_EQ(sheen.AlphaAt(0, 0), 0);
}

TEST(ShapeMask, LitBeadIsTheTintedBeadWithItsSheenLaidOver) {
    const platform::Color tint{0.4F, 0.2F, 0.1F, 1.0F};
    const ShapeMask lit = ShapeMask::MakeLitBead(128, 64, tint, 0.5F);
    const ShapeMask bead = ShapeMask::Make(Sprite::Bead, 128, 64);
    const ShapeMask sheen = ShapeMask::MakeBeadHighlight(128, 64);
    // Channels 0 to 3 are red, green, blue and alpha. The result is an int, so the comparisons
    // work on plain numbers.
    const auto at = [](const ShapeMask& mask, int x, int y, int channel) {
        return static_cast<int>(mask.rgba[(static_cast<std::size_t>(y) * mask.width + x) * 4 + channel]);
    };
    // Low on the bead the sheen is gone: the bead's shade times the tint, per channel.
    ASSERT_EQ(sheen.AlphaAt(64, 50), 0);
    // The tolerance of one allows for rounding to whole bytes.
    EXPECT_NEAR(at(lit, 64, 50, 0), at(bead, 64, 50, 0) * 0.4F, 1.0F);
    EXPECT_NEAR(at(lit, 64, 50, 2), at(bead, 64, 50, 2) * 0.1F, 1.0F);
    EXPECT_EQ(lit.AlphaAt(64, 50), bead.AlphaAt(64, 50));
    // Where the sheen is strongest the colour moves towards white, most in the darkest channel.
    ASSERT_GT(sheen.AlphaAt(52, 16), 128);
    // Without the sheen blue is at most 255 * 0.1 = 25.5, so a rise of more than 40 cannot come
    // from rounding.
    EXPECT_GT(at(lit, 52, 16, 2), at(bead, 52, 16, 2) * 0.1F + 40.0F);
    EXPECT_LT(at(lit, 52, 16, 0), 255);
    // Outside the bead nothing is added.
    EXPECT_EQ(lit.AlphaAt(0, 0), 0);
}

} // namespace
