/*
 * Checks that a panel fades while its own UIGroup is not interactable and recovers afterwards.
 */
#include "ui/PanelDimmer.h"

#include "platform/ui/UIGroup.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

class PanelDimmerTest : public testing_support::SceneFixture {
protected:
    PanelDimmerTest() {
        platform::GameObject& object = scene.CreateObject("Keypad");
        group = &object.AddComponent<platform::UIGroup>();
        object.AddComponent<PanelDimmer>();
    }

    platform::UIGroup* group = nullptr;
};

TEST_F(PanelDimmerTest, FadesWhileItsGroupCannotBeUsed) {
    runner.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0F);
    // The dimmer reads and writes the same group: interactable is its input and alpha its output,
    // updated on the next step.
    group->interactable = false;
    runner.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0.35F);
    group->interactable = true;
    runner.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0F);
}

} // namespace
