/*
 * Drives a button's interactable flag and reads the alpha that the dimmer gives the UIGroup on the
 * same object. The flag is polled: a change shows after the next runner.Step().
 */
#include "ui/ButtonDimmer.h"

#include "platform/ui/Button.h"
#include "platform/ui/UIGroup.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

class ButtonDimmerTest : public testing_support::SceneFixture {
protected:
    ButtonDimmerTest() {
        platform::GameObject& object = scene.CreateObject("Button");
        button = &object.AddComponent<platform::Button>();
        group = &object.AddComponent<platform::UIGroup>();
        object.AddComponent<ButtonDimmer>();
    }

    platform::Button* button = nullptr;
    platform::UIGroup* group = nullptr;
};

TEST_F(ButtonDimmerTest, FadesWhileTheButtonCannotBePressed) {
    runner.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0F);
    // Only the flag changes here, so the drop to 0.4 must come from the dimmer's own update.
    button->interactable = false;
    runner.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0.4F);
    button->interactable = true;
    runner.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0F);
}

} // namespace
