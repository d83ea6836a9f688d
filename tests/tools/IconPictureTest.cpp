/*
 * Checks the list of shapes that IconPicture returns for each icon variant, with positions and
 * sizes given as fractions of the icon's side. The order of the list matters: the first shape is
 * the frame in the plain variant and the full-square ground in the maskable one, and the tests
 * treat it apart from the rest.
 */
#include "tools/icon/IconPicture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using icon::IconPicture;
using icon::IconShape;
using icon::IconVariant;

// Takes the larger distance from 0.5 on each axis separately; together they belong to one real
// corner because the box is axis-aligned. With left 0.2, width 0.5, top 0.1 and height 0.6 the
// distances are 0.3 and 0.4, so the result is 0.5.
float FarthestCornerFromCentre(const IconShape& shape) {
    const float dx = std::max(std::abs(shape.left - 0.5F), std::abs(shape.left + shape.width - 0.5F));
    const float dy = std::max(std::abs(shape.top - 0.5F), std::abs(shape.top + shape.height - 0.5F));
    return std::hypot(dx, dy);
}

TEST(IconPicture, PlainAbacusLiesInsideTheSquareOnNoGround) {
    const auto shapes = IconPicture(IconVariant::Plain);
    ASSERT_FALSE(shapes.empty());
    // The frame comes first and holds every other shape.
    const IconShape& frame = shapes.front();
    EXPECT_EQ(frame.sprite, platform::Sprite::RoundedRect);
    EXPECT_GT(frame.width, 0.9F);
    for (const IconShape& shape : shapes) {
        EXPECT_GE(shape.left, frame.left);
        EXPECT_GE(shape.top, frame.top);
        EXPECT_LE(shape.left + shape.width, frame.left + frame.width + 1e-6F);
        EXPECT_LE(shape.top + shape.height, frame.top + frame.height + 1e-6F);
    }
    EXPECT_GE(frame.left, 0.0F);
    EXPECT_GE(frame.top, 0.0F);
    EXPECT_LE(frame.left + frame.width, 1.0F);
    EXPECT_LE(frame.top + frame.height, 1.0F);
}

TEST(IconPicture, MaskableAbacusStaysInsideTheMaskSafeCircleOnAFullGround) {
    const auto shapes = IconPicture(IconVariant::Maskable);
    ASSERT_GT(shapes.size(), 1U);
    const IconShape& ground = shapes.front();
    EXPECT_EQ(ground.sprite, platform::Sprite::Rect);
    EXPECT_EQ(ground.color.a, 255);
    EXPECT_FLOAT_EQ(ground.left, 0.0F);
    EXPECT_FLOAT_EQ(ground.top, 0.0F);
    EXPECT_FLOAT_EQ(ground.width, 1.0F);
    EXPECT_FLOAT_EQ(ground.height, 1.0F);
    // Starts at 1 because the ground reaches the icon's corners, about 0.71 from the centre, and
    // would break the 0.40 limit.
    for (std::size_t i = 1; i < shapes.size(); ++i) {
        EXPECT_LE(FarthestCornerFromCentre(shapes[i]), 0.40F + 1e-6F) << "shape " << i;
    }
}

TEST(IconPicture, ShowsFiveRodsOfFiveBeads) {
    const auto shapes = IconPicture(IconVariant::Plain);
    EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(),
                            [](const IconShape& shape) { return shape.sprite == platform::Sprite::Bead; }),
              25);
}

} // namespace
