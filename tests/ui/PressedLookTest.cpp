/*
 * Presses a control with simulated fingers and checks that PressedLook darkens its image while
 * held and gives the original colour back afterwards. Each press or release is followed by a
 * runner step before its effect is checked.
 */
#include "ui/PressedLook.h"

#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

class PressedLookTest : public testing_support::SceneFixture {
protected:
    // The control spans x -100 to 100 and y -50 to 50, which decides which presses below hit it.
    PressedLookTest() {
        platform::GameObject& object = scene.CreateObject("Control");
        object.AddComponent<platform::UIRect>().SetSize({200.0F, 100.0F});
        image = &object.AddComponent<platform::Image>();
        image->SetColor(FACE);
        look = &object.AddComponent<PressedLook>();
        runner.Step();
    }

    static constexpr platform::Color FACE{1.0F, 0.5F, 0.25F, 0.9F};
    platform::Image* image = nullptr;
    PressedLook* look = nullptr;
};

TEST_F(PressedLookTest, DrawsTheControlDarkerFromThePressToTheRelease) {
    const int finger = runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    EXPECT_TRUE(look->isPressed());
    // Red, green and blue are multiplied by 0.8, as in 0.5 to 0.4, while alpha stays at 0.9.
    EXPECT_EQ(image->color(), (platform::Color{0.8F, 0.4F, 0.2F, 0.9F}));
    runner.Release(finger);
    runner.Step();
    EXPECT_FALSE(look->isPressed());
    EXPECT_EQ(image->color(), FACE);
}

// If the second press took the already darkened colour as the original, the last release would
// leave the control dark.
TEST_F(PressedLookTest, ASecondFingerOnAHeldControlGivesBackTheColourOfTheFirstPress) {
    const int first = runner.PressWorld({-50.0F, 0.0F, 0.0F});
    runner.Step();
    const int second = runner.PressWorld({50.0F, 0.0F, 0.0F});
    runner.Step();
    runner.Release(second);
    runner.Release(first);
    runner.Step(2);
    EXPECT_EQ(image->color(), FACE);
}

TEST_F(PressedLookTest, APressElsewhereLeavesTheControlAsItIs) {
    const int finger = runner.PressWorld({0.0F, 300.0F, 0.0F});
    runner.Step();
    EXPECT_FALSE(look->isPressed());
    runner.Release(finger);
    runner.Step();
    EXPECT_EQ(image->color(), FACE);
}

} // namespace
