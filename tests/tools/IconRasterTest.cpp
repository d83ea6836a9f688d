/*
 * Paints the icon's shapes at several sizes and reads single pixels back from the image, which
 * holds rows of four bytes per pixel in the order red, green, blue, alpha. Sample points are
 * fractions of the icon's side, so one point can be checked at every size. Expected colours come
 * from the app's own constants and from the bead mask of the renderer.
 */
#include "tools/icon/IconRaster.h"

#include "app/AbacusLook.h"
#include "frontend/render/ShapeMask.h"
#include "frontend/render/ShapeSizes.h"
#include "tools/icon/IconPicture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using icon::IconPicture;
using icon::IconVariant;
using icon::PaintIcon;

// Truncates to a whole pixel and clamps, so that 1.0 gives the last pixel instead of one past it.
// At size 16, the point (0.99, 0.99) gives 15.84, so column and row 15 and byte offset (15 * 16 +
// 15) * 4 = 1020.
std::array<int, 4> PixelAt(const std::vector<std::uint8_t>& image, int size, float x, float y) {
    const int column = std::clamp(static_cast<int>(x * static_cast<float>(size)), 0, size - 1);
    const int row = std::clamp(static_cast<int>(y * static_cast<float>(size)), 0, size - 1);
    const std::uint8_t* p = &image[(static_cast<std::size_t>(row) * size + column) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void ExpectNear(std::array<int, 4> pixel, platform::Color32 color, int tolerance) {
    EXPECT_LE(std::abs(pixel[0] - color.r), tolerance);
    EXPECT_LE(std::abs(pixel[1] - color.g), tolerance);
    EXPECT_LE(std::abs(pixel[2] - color.b), tolerance);
    EXPECT_LE(std::abs(pixel[3] - color.a), tolerance);
}

TEST(PaintIcon, PlainIconIsTransparentAroundTheFrameAndOpaqueInside) {
    const auto shapes = IconPicture(IconVariant::Plain);
    const icon::IconShape& frame = shapes.front();
    for (const int size : {16, 24, 48, 192, 512}) {
        SCOPED_TRACE(size);
        const auto image = PaintIcon(shapes, size);
        ASSERT_EQ(image.size(), static_cast<std::size_t>(size) * size * 4);
        EXPECT_EQ(PixelAt(image, size, 0.0F, 0.0F)[3], 0);
        EXPECT_EQ(PixelAt(image, size, 0.99F, 0.99F)[3], 0);
        EXPECT_EQ(PixelAt(image, size, 0.5F, 0.5F)[3], 255);
        if (size >= 48) {
            // The middle of the frame's left side, clear of any other shape.
            const float border = app::BORDER / (2.0F * (app::InnerHalfWidth(5) + app::BORDER)) * frame.width;
            // `border` is the border's share of the app's full frame width, scaled to the frame in
            // the icon; half of it lands in the middle of the left side.
            ExpectNear(PixelAt(image, size, frame.left + border * 0.5F, 0.5F), app::FRAME_COLOR, 2);
        }
    }
}

TEST(PaintIcon, MaskableIconCoversEveryPixel) {
    for (const int size : {48, 192, 512}) {
        SCOPED_TRACE(size);
        const auto image = PaintIcon(IconPicture(IconVariant::Maskable), size);
        // Visits the alpha bytes only, at 3, 7, 11 and so on, so i / 4 is the pixel's number.
        // ASSERT stops at the first bad pixel instead of reporting up to 262144 of them.
        for (std::size_t i = 3; i < image.size(); i += 4) {
            ASSERT_EQ(image[i], 255) << "pixel " << i / 4;
        }
    }
}

TEST(PaintIcon, BeadsAreTheAppsLitBeads) {
    const auto shapes = IconPicture(IconVariant::Plain);
    const auto bead = std::find_if(shapes.begin(), shapes.end(), [](const icon::IconShape& shape) {
        return shape.sprite == platform::Sprite::Bead;
    });
    ASSERT_NE(bead, shapes.end());
    constexpr int SIZE = 1024;
    const auto image = PaintIcon(shapes, SIZE);
    const int width = static_cast<int>(bead->width * SIZE);
    const int height = static_cast<int>(bead->height * SIZE);
    // Made at the size the bead has in the painted icon, so equal fractions of the height meet the
    // same shading. The sizes are cut to whole pixels, so the two can differ slightly.
    const render::ShapeMask lit = render::ShapeMask::MakeLitBead(width, height, app::BEAD_COLOR.ToColor(),
                                                                 render::ShapeSizes::BEAD_SHEEN);
    // Sample the upper facet, the sheen and the lower facet.
    for (const float down : {0.3F, 0.45F, 0.75F}) {
        SCOPED_TRACE(down);
        // Reads the mask's middle column at the given fraction of its height. For a mask 100 wide
        // and 60 high, 0.75 gives row 45 and offset (45 * 100 + 50) * 4 = 18200.
        const std::uint8_t* expected =
            &lit.rgba[(static_cast<std::size_t>(static_cast<float>(height) * down) * width + width / 2) * 4];
        ExpectNear(PixelAt(image, SIZE, bead->left + bead->width * 0.5F, bead->top + bead->height * down),
                   {expected[0], expected[1], expected[2], expected[3]}, 6);
    }
}

} // namespace
