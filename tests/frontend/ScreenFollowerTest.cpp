/*
 * Checks when a camera is fitted to a target's size and what the fit shows. One follower is taken
 * through a first size, a repeated one, two invalid ones and a new one, so the steps of that test
 * depend on their order. The static fit is then tried alone on wide, tall and square targets.
 */
#include "frontend/render/ScreenFollower.h"

#include "platform/Camera.h"
#include "platform/ReferenceScreen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ScreenFollower, FitsTheCameraOnlyWhenTheTargetChangesSizeAndLeavesOutSizesThatAreNotPositive) {
    platform::Camera camera;
    render::ScreenFollower follower;
    const platform::Vector2 reference = platform::REFERENCE_SCREEN;

    EXPECT_TRUE(follower.Follow(camera, 450, 800, reference));
    EXPECT_EQ(camera.pixelWidth(), 450);
    EXPECT_EQ(camera.pixelHeight(), 800);
    const float fitted = camera.WorldPerPixel();

    // A change the follower did not make is not undone while the target keeps its size.
    camera.SetScreenSize(100, 100);
    EXPECT_FALSE(follower.Follow(camera, 450, 800, reference));
    EXPECT_EQ(camera.pixelWidth(), 100);

    // A refused size is not remembered either: the width stays 450, so the next valid size is
    // still compared with 450 x 800.
    EXPECT_FALSE(follower.Follow(camera, 0, 800, reference));
    EXPECT_FALSE(follower.Follow(camera, 900, -1, reference));
    EXPECT_EQ(follower.width(), 450);

    // Twice the pixels each way over the same world halves the world units per pixel.
    EXPECT_TRUE(follower.Follow(camera, 900, 1600, reference));
    EXPECT_FLOAT_EQ(camera.WorldPerPixel(), fitted / 2.0F);
}

TEST(ScreenFollower, FitsAScreenWiderThanTallWithTheReferenceTurnedOnItsSide) {
    platform::Camera camera;
    const platform::Vector2 reference = platform::REFERENCE_SCREEN;
    struct Case {
        int width;
        int height;
        float halfHeight; // World units the camera shows above its centre.
    };
    // At 1024 x 768, 480 units above the centre make a view 960 high and 1280 wide, as wide as the
    // 1280 x 720 view. The square counts as tall.
    for (const Case c : {Case{1280, 720, 360.0F}, Case{2560, 1440, 360.0F}, Case{1024, 768, 480.0F},
                         Case{720, 1280, 640.0F}, Case{1000, 1000, 640.0F}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        render::ScreenFollower::Fit(camera, c.width, c.height, reference);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.halfHeight);
    }
}

} // namespace
