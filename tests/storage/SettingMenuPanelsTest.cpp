/*
 * Checks how four menu panels show and hide, by stepping a headless runner with chosen frame times
 * and reading the panel's height, alpha or blocksRaycasts. SettingMenuWindow folds and
 * SettingMenuButtons fades over time, while MainWindowButtons and SelectMenuWindow switch within
 * the call. Each test steps the runner once after creating its panel, so that the panel takes its
 * initial state before it is told to open or close.
 */
#include "platform/ui/UIGroup.h"
#include "storage/MainWindowButtons.h"
#include "storage/SelectMenuWindow.h"
#include "storage/SettingMenuButtons.h"
#include "storage/SettingMenuWindow.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class SettingMenuPanelsTest : public testing_support::SceneFixture {
protected:
    // The UIGroup is added before the panel, so it is already there when the panel first looks for
    // it.
    template <typename T> T& Panel(const std::string& name) {
        platform::GameObject& object = scene.CreateObject(name);
        auto& group = object.AddComponent<platform::UIGroup>();
        // Hidden as a scene might leave it, so that a first enable that shows it can be seen.
        group.SetAlpha(0.0F);
        group.blocksRaycasts = false;
        return object.AddComponent<T>();
    }
    // Dereferences without a check, so it is meant for objects built by Panel, which have a group.
    static platform::UIGroup& Group(const platform::Component& panel) {
        return *panel.gameObject().GetComponent<platform::UIGroup>();
    }
    static float Height(const platform::Component& panel) { return panel.transform().localScale().y; }
};

TEST_F(SettingMenuPanelsTest, TheWindowStartsFoldedAndUnfoldsLinearly) {
    auto& window = Panel<SettingMenuWindow>("SettingMenuWindow");
    runner.Step();
    EXPECT_FLOAT_EQ(Height(window), 0.0F);
    EXPECT_FLOAT_EQ(window.transform().localScale().x, 1.0F);
    EXPECT_FLOAT_EQ(Group(window).alpha(), 1.0F); // Shown, but with no height.

    window.EnableWindow();
    // Nine frames of 1/60 s make 0.15 s, half of the 0.3 s the unfolding takes.
    runner.Step(9, 1.0F / 60.0F);
    EXPECT_NEAR(Height(window), 0.5F, 1e-4F);
    runner.Step(9, 1.0F / 60.0F);
    EXPECT_FLOAT_EQ(Height(window), 1.0F);
    EXPECT_FALSE(window.IsChanging());

    window.DisableWindow();
    runner.Step(3, 0.05F);
    EXPECT_NEAR(Height(window), 0.5F, 1e-4F);
    window.EnableWindow(); // A turn mid-way starts the new direction from its own start.
    // 0.03 s of 0.3 s gives 0.1. Had the unfolding gone on from the half-folded height, the result
    // would be about 0.6.
    runner.Step(1, 0.03F);
    EXPECT_NEAR(Height(window), 0.1F, 1e-4F);
    // A frame far longer than the fold must stop at 1 and not overshoot.
    runner.Step(1, 5.0F);
    EXPECT_FLOAT_EQ(Height(window), 1.0F);
}

TEST_F(SettingMenuPanelsTest, TheSceneMayChangeTheFoldTime) {
    auto& window = Panel<SettingMenuWindow>("SettingMenuWindow");
    window.WINDOW_CHANGE_TIME = 1.0F;
    runner.Step();
    window.EnableWindow();
    // A quarter of the one-second fold; with the usual 0.3 s the height would already be about
    // 0.83.
    runner.Step(1, 0.25F);
    EXPECT_NEAR(Height(window), 0.25F, 1e-4F);
}

TEST_F(SettingMenuPanelsTest, TheButtonsFadeAndTheFadeOutLeavesThemBlockingThePointer) {
    auto& buttons = Panel<SettingMenuButtons>("SettingMenuButtons");
    runner.Step();
    EXPECT_FLOAT_EQ(Group(buttons).alpha(), 1.0F);
    EXPECT_TRUE(Group(buttons).blocksRaycasts);

    buttons.DisableWindow();
    runner.Step(1, 0.1F);
    // 0.1 s of the 0.3 s fade takes away a third of the alpha.
    EXPECT_NEAR(Group(buttons).alpha(), 2.0F / 3.0F, 1e-4F);
    runner.Step(1, 0.3F);
    EXPECT_FLOAT_EQ(Group(buttons).alpha(), 0.0F);
    EXPECT_FALSE(buttons.IsChanging());
    EXPECT_TRUE(Group(buttons).blocksRaycasts);

    // Switched off by hand, because the fade-out left it on and the effect of the fade-in could
    // not be seen otherwise.
    Group(buttons).blocksRaycasts = false;
    buttons.EnableWindow();
    runner.Step(1, 0.15F);
    EXPECT_NEAR(Group(buttons).alpha(), 0.5F, 1e-4F);
    EXPECT_FALSE(Group(buttons).blocksRaycasts); // Only a completed fade-in turns blocking on.
    runner.Step(1, 0.15F);
    EXPECT_FLOAT_EQ(Group(buttons).alpha(), 1.0F);
    EXPECT_TRUE(Group(buttons).blocksRaycasts);
}

// No frame is stepped between a call and its checks, so the change has to happen inside the call
// itself.
TEST_F(SettingMenuPanelsTest, TheMainButtonsGoDeafButStayVisible) {
    auto& buttons = Panel<MainWindowButtons>("MainWindowButtons");
    runner.Step();
    EXPECT_TRUE(Group(buttons).blocksRaycasts);

    buttons.DisableWindow();
    EXPECT_FLOAT_EQ(Group(buttons).alpha(), 1.0F);
    EXPECT_FALSE(Group(buttons).blocksRaycasts);
    buttons.EnableWindow();
    EXPECT_TRUE(Group(buttons).blocksRaycasts);
}

TEST_F(SettingMenuPanelsTest, TheTestMenuShowsAndHidesAtOnce) {
    auto& menu = Panel<SelectMenuWindow>("SelectMenuWindow");
    runner.Step();
    EXPECT_FLOAT_EQ(Group(menu).alpha(), 1.0F);

    menu.CloseWindow();
    EXPECT_FLOAT_EQ(Group(menu).alpha(), 0.0F);
    EXPECT_FALSE(Group(menu).blocksRaycasts);
    menu.OpenWindow();
    EXPECT_FLOAT_EQ(Group(menu).alpha(), 1.0F);
    EXPECT_TRUE(Group(menu).blocksRaycasts);
}

} // namespace
