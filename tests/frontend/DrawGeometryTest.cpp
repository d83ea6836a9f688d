/*
 * Checks the arithmetic that turns draw commands into pixels, without a renderer: the visible part
 * of a filled shape, corner radii, the place of a text line, and the texture level for a shape's
 * size. The inputs are hand-made commands or plain numbers. Coordinates are in pixels with y
 * growing downwards, which decides where a bottom part or a centred line lands.
 */
#include "frontend/render/DrawGeometry.h"

#include "frontend/render/ShapeSizes.h"

#include <gtest/gtest.h>

namespace {

using platform::FillMethod;
using platform::Sprite;
using platform::TextAlignment;
using render::DrawCommand;
using render::PixelRect;

// Sets only the sprite and the rectangle; the other fields keep their defaults, and a test changes
// those it is about.
DrawCommand Shape(Sprite sprite, PixelRect rect) {
    DrawCommand command;
    command.sprite = sprite;
    command.rect = rect;
    return command;
}

TEST(DrawGeometry, AFillShowsItsLeftOrBottomPartAndARadialFillTheWhole) {
    struct Case {
        bool filled;
        FillMethod method;
        float amount;
        PixelRect shown;
    };
    // A vertical fill of 0.25 shows 40 x 0.25 = 10 pixels at the bottom, so its top is 20 + 40 -
    // 10 = 50. An amount of -1 counts as 0, which leaves no height at y = 60.
    const PixelRect box{10.0F, 20.0F, 100.0F, 40.0F};
    const Case cases[] = {
        {false, FillMethod::Horizontal, 0.25F, box},
        {true, FillMethod::Horizontal, 0.25F, {10.0F, 20.0F, 25.0F, 40.0F}},
        {true, FillMethod::Vertical, 0.25F, {10.0F, 50.0F, 100.0F, 10.0F}},
        {true, FillMethod::Radial360, 0.25F, box},
        // Amounts past either end show all or nothing.
        {true, FillMethod::Horizontal, 1.5F, box},
        {true, FillMethod::Vertical, -1.0F, {10.0F, 60.0F, 100.0F, 0.0F}},
    };
    for (const Case& c : cases) {
        DrawCommand command = Shape(Sprite::Star, box);
        command.filled = c.filled;
        command.fillMethod = c.method;
        command.fillAmount = c.amount;
        EXPECT_EQ(render::ShownPart(command), c.shown) << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST(DrawGeometry, CornersAreTheirWorldRadiusAtMostHalfTheShorterSideAndAPillIsRoundAtTheEnds) {
    // Two pixels a world unit: 14 units are 28 pixels.
    EXPECT_FLOAT_EQ(render::CornerRadiusOf(Shape(Sprite::RoundedRect, {0, 0, 200, 100}), 14.0F, 2.0F), 28.0F);
    // The 28 pixels asked for are cut to 20, half of the height of 40.
    EXPECT_FLOAT_EQ(render::CornerRadiusOf(Shape(Sprite::RoundedRect, {0, 0, 200, 40}), 14.0F, 2.0F), 20.0F);
    // A pill ignores the 14 units and takes half its shorter side, whether that is the height, as
    // here, or the width, as below.
    EXPECT_FLOAT_EQ(render::CornerRadiusOf(Shape(Sprite::Pill, {0, 0, 200, 60}), 14.0F, 2.0F), 30.0F);
    EXPECT_FLOAT_EQ(render::CornerRadiusOf(Shape(Sprite::Pill, {0, 0, 30, 60}), 14.0F, 2.0F), 15.0F);
}

TEST(DrawGeometry, ALineIsPlacedByItsAlignmentOnWholePixelsAndCentredOnTheFontsHeight) {
    DrawCommand command;
    command.kind = render::CommandKind::Text;
    command.rect = {10.0F, 20.0F, 200.0F, 60.0F};
    struct Case {
        TextAlignment alignment;
        float x;
    };
    // The line is 100 wide in a box of 200 that starts at 10: centred it begins at 10 + (200 -
    // 100) / 2 = 60, and on the right at 10 + 200 - 100 = 110.
    for (const Case& c : {Case{TextAlignment::Left, 10.0F}, Case{TextAlignment::Center, 60.0F},
                          Case{TextAlignment::Right, 110.0F}}) {
        command.alignment = c.alignment;
        const render::LinePlace place = render::PlaceLine(command, 100, 31);
        EXPECT_EQ(place.x, c.x);
        // (60 - 31) / 2 = 14.5 below the top, on a whole pixel.
        EXPECT_EQ(place.y, 35.0F);
    }
}

TEST(ShapeSizes, AShapeIsDrawnFromTheSmallestLevelAtLeastItsSizeAndTheLargestPastThem) {
    struct Case {
        int aspect;
        float width;
        float height;
        int level;
    };
    // The side that needs more decides, so 10 x 100 takes level 3 for its height. With an aspect
    // of 2 a width of 64 still fits level 1, and 65 moves on to level 2. Past the largest level,
    // 900 stays at level 4.
    const Case cases[] = {
        {1, 1.0F, 1.0F, 0},   {1, 16.0F, 16.0F, 0}, {1, 16.5F, 10.0F, 1},   {1, 10.0F, 100.0F, 3},
        {2, 64.0F, 30.0F, 1}, {2, 65.0F, 30.0F, 2}, {1, 256.0F, 256.0F, 4}, {1, 900.0F, 900.0F, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render::ShapeSizes::LevelFor(c.aspect, c.width, c.height), c.level)
            << c.aspect << " " << c.width << "x" << c.height;
    }
    // The level sets a circle's height, while a plain rectangle is only 4 high at the same level.
    EXPECT_EQ(render::ShapeSizes::HeightOf(Sprite::Circle, 2), 64);
    EXPECT_EQ(render::ShapeSizes::HeightOf(Sprite::Rect, 2), 4);
}

} // namespace
