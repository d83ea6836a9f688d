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
    EXPECT_FLOAT_EQ(corner.x, 10.0F - 180.0F);
    EXPECT_FLOAT_EQ(corner.y, 20.0F - 320.0F);
    const auto back = camera.WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0.0F, 1e-3);
    EXPECT_NEAR(back.y, 0.0F, 1e-3);
}

TEST(Camera, FitReferenceLetterboxesTheLongerSide) {
    platform::Camera camera;
    camera.SetScreenSize(1000, 1000); // Wider than a 720x1280 reference: the height fits.
    camera.FitReference(720.0F, 1280.0F);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 640.0F);
    camera.SetScreenSize(500, 2000); // Narrower: the width fits.
    camera.FitReference(720.0F, 1280.0F);
    EXPECT_FLOAT_EQ(camera.orthographicSize * 2.0F * 500.0F / 2000.0F, 720.0F);
}

TEST(Camera, AimedAtTheReferenceScreenItShowsItOneUnitToAPixel) {
    platform::Camera camera;
    camera.position = {30.0F, -40.0F, 5.0F};
    camera.orthographicSize = 5.0F;
    camera.AimAtReferenceScreen();
    const auto corner = camera.ScreenToWorldPoint({0.0F, 0.0F, 0.0F});
    EXPECT_FLOAT_EQ(corner.x, -360.0F);
    EXPECT_FLOAT_EQ(corner.y, -640.0F);
    EXPECT_FLOAT_EQ(camera.ScreenToWorldPoint({720.0F, 1280.0F, 0.0F}).x, 360.0F);
    EXPECT_FLOAT_EQ(camera.position.z, -10.0F);
}

} // namespace
