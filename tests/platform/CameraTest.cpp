/*
 * Checks how a camera turns pixels into world units and back, and how it sizes its view to a
 * reference rectangle. Each test sets up its own camera and reads the result through the
 * conversion calls or orthographicSize, which is half the height the camera shows. Screen size,
 * position and orthographicSize together decide a conversion.
 */
#include "platform/Camera.h"

#include <gtest/gtest.h>

namespace {

TEST(Camera, ScreenAndWorldPointsConvertBothWays) {
    platform::Camera camera;
    camera.SetScreenSize(720, 1280);
    camera.position = {10.0F, 20.0F, -10.0F};
    camera.orthographicSize = 320.0F; // Half a world unit per pixel.
    const auto world = camera.ScreenToWorldPoint({360.0F, 640.0F, 0.0F});
    EXPECT_FLOAT_EQ(world.x, 10.0F);
    EXPECT_FLOAT_EQ(world.y, 20.0F);
    const auto corner = camera.ScreenToWorldPoint({0.0F, 0.0F, 0.0F});
    // The view is 640 units high over 1280 pixels, so half its width is 320 * 720 / 1280 = 180
    // units.
    EXPECT_FLOAT_EQ(corner.x, 10.0F - 180.0F);
    EXPECT_FLOAT_EQ(corner.y, 20.0F - 320.0F);
    const auto back = camera.WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0.0F, 1e-3);
    EXPECT_NEAR(back.y, 0.0F, 1e-3);
}

TEST(Camera, FitReferenceLetterboxesTheLongerSide) {
    constexpr platform::Vector2 REFERENCE = platform::REFERENCE_SCREEN;
    platform::Camera camera;
    camera.SetScreenSize(1000, 1000); // Wider than the reference: the height fits.
    camera.FitReference(REFERENCE.x, REFERENCE.y);
    EXPECT_FLOAT_EQ(camera.orthographicSize, REFERENCE.y * 0.5F);
    camera.SetScreenSize(500, 2000); // Narrower: the width fits.
    camera.FitReference(REFERENCE.x, REFERENCE.y);
    // The width shown is the full height times the aspect ratio, here 500 / 2000, and that must
    // come out as the reference width.
    EXPECT_FLOAT_EQ(camera.orthographicSize * 2.0F * 500.0F / 2000.0F, REFERENCE.x);
}

TEST(Camera, AimedAtTheReferenceScreenItShowsItOneUnitToAPixel) {
    platform::Camera camera;
    camera.position = {30.0F, -40.0F, 5.0F};
    camera.orthographicSize = 5.0F;
    camera.AimAtReferenceScreen();
    constexpr platform::Vector2 HALF = platform::REFERENCE_SCREEN * 0.5F;
    const auto corner = camera.ScreenToWorldPoint({0.0F, 0.0F, 0.0F});
    EXPECT_FLOAT_EQ(corner.x, -HALF.x);
    EXPECT_FLOAT_EQ(corner.y, -HALF.y);
    EXPECT_FLOAT_EQ(camera.ScreenToWorldPoint({2.0F * HALF.x, 2.0F * HALF.y, 0.0F}).x, HALF.x);
    EXPECT_FLOAT_EQ(camera.position.z, platform::REFERENCE_CAMERA_Z);
}

} // namespace
