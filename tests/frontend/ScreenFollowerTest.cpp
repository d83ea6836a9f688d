#include "frontend/render/ScreenFollower.h"

#include "platform/Camera.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFollower, FitsTheCameraOnlyWhenTheTargetChangesSizeAndLeavesOutSizesThatAreNotPositive) {
    platform::Camera camera;
    render::ScreenFollower follower;
    const platform::Vector2 reference{720.0F, 1280.0F};

    EXPECT_TRUE(follower.Follow(camera, 450, 800, reference));
    EXPECT_EQ(camera.pixelWidth(), 450);
    EXPECT_EQ(camera.pixelHeight(), 800);
    const float fitted = camera.WorldPerPixel();

    // A change the follower did not make is not undone while the target keeps its size.
    camera.SetScreenSize(100, 100);
    EXPECT_FALSE(follower.Follow(camera, 450, 800, reference));
    EXPECT_EQ(camera.pixelWidth(), 100);

    EXPECT_FALSE(follower.Follow(camera, 0, 800, reference));
    EXPECT_FALSE(follower.Follow(camera, 900, -1, reference));
    EXPECT_EQ(follower.width(), 450);

    EXPECT_TRUE(follower.Follow(camera, 900, 1600, reference));
    EXPECT_FLOAT_EQ(camera.WorldPerPixel(), fitted / 2.0F);
}

} // namespace
