/*
 * Steps a popup through opening and closing and checks its scales, alphas, raycast blocking and
 * events. Opening runs the background fade (0.2 s), the separator's width (0.2 s) and the height
 * of contents and buttons (0.1 s); closing runs the same phases backwards. The finishing event
 * comes one step after the last phase. The parts have to be assigned before scene.Start(), which
 * puts the window into its closed state.
 */
#include "ui/PopupWindow.h"

#include "platform/Scene.h"
#include "platform/ui/UIGroup.h"

#include <gtest/gtest.h>

namespace {

class PopupWindowTest : public ::testing::Test {
protected:
    PopupWindowTest() {
        auto& root = scene.CreateObject("Popup");
        root.AddComponent<platform::UIGroup>();
        background = &WithGroup(scene.CreateObject("BackGround", &root));
        separator = &scene.CreateObject("Seperator", &root);
        content = &WithGroup(scene.CreateObject("Content", &root));
        buttons = &WithGroup(scene.CreateObject("Buttons", &root));
        popup = &root.AddComponent<PopupWindow>();
        popup->BackGround = background;
        popup->Seperator = separator;
        popup->Contents = {content};
        popup->ButtonContent = buttons;
        popup->onOpenedWindowEvent().AddListener([this] { ++opened; });
        popup->onClosedWindowEvent().AddListener([this] { ++closed; });
        scene.Start();
    }

    static platform::GameObject& WithGroup(platform::GameObject& object) {
        object.AddComponent<platform::UIGroup>();
        return object;
    }
    // The component is dereferenced unchecked, so the object must have been given a UIGroup. The
    // separator has none and is read only through its scale.
    static platform::UIGroup& Group(platform::GameObject* object) {
        return *object->GetComponent<platform::UIGroup>();
    }
    float BackAlpha() const { return Group(background).alpha(); }
    bool BackBlocks() const { return Group(background).blocksRaycasts; }
    float SeparatorWidth() const { return separator->transform().localScale().x; }
    float ContentHeight() const { return content->transform().localScale().y; }
    float ButtonsHeight() const { return buttons->transform().localScale().y; }

    /// Steps until the given event count changes; returns the seconds it took (capped at 5 s).
    float StepUntil(const int& counter, float deltaTime) {
        // The counter is taken by reference because the listeners raise it during Step. By value
        // the loop would run on to the cap.
        const int before = counter;
        float elapsed = 0.0F;
        while (counter == before && elapsed < 5.0F) {
            scene.Step(deltaTime);
            elapsed += deltaTime;
        }
        return elapsed;
    }

    platform::Scene scene;
    platform::GameObject* background = nullptr;
    platform::GameObject* separator = nullptr;
    platform::GameObject* content = nullptr;
    platform::GameObject* buttons = nullptr;
    PopupWindow* popup = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(PopupWindowTest, StartsHiddenAndClosed) {
    EXPECT_EQ(Group(&popup->gameObject()).alpha(), 0.0F);
    EXPECT_FALSE(Group(&popup->gameObject()).blocksRaycasts);
    EXPECT_EQ(BackAlpha(), 0.0F);
    EXPECT_FALSE(BackBlocks());
    EXPECT_EQ(SeparatorWidth(), 0.0F);
    EXPECT_EQ(ContentHeight(), 0.0F);
    // The contents are hidden by their zero height alone, so their alpha stays 1 while closed.
    // Likewise only the separator's x scale is collapsed, and its y stays 1.
    EXPECT_EQ(Group(content).alpha(), 1.0F);
    EXPECT_FALSE(Group(content).blocksRaycasts);
    EXPECT_EQ(separator->transform().localScale().y, 1.0F);
}

TEST_F(PopupWindowTest, OpensInThreePhasesAndRaisesOpenedOnce) {
    popup->OpenWindow();
    // At 0.1 s the background is halfway through its 0.2 s fade. It starts to block raycasts only
    // once the fade is complete.
    scene.Step(0.1F);
    EXPECT_FLOAT_EQ(BackAlpha(), 0.5F);
    EXPECT_FALSE(BackBlocks());
    EXPECT_EQ(SeparatorWidth(), 0.0F);
    scene.Step(0.1F);
    EXPECT_FLOAT_EQ(BackAlpha(), 1.0F);
    EXPECT_TRUE(BackBlocks());
    // The separator starts after the background has finished: 0.3 s in total is 0.1 s into its own
    // phase, hence half its width.
    scene.Step(0.1F);
    EXPECT_FLOAT_EQ(SeparatorWidth(), 0.5F);
    EXPECT_EQ(ContentHeight(), 0.0F);
    scene.Step(0.1F);
    EXPECT_FLOAT_EQ(SeparatorWidth(), 1.0F);
    // The last phase is the short one, so 0.05 s is already half of it. Contents and buttons grow
    // together and accept input only at full height.
    scene.Step(0.05F);
    EXPECT_FLOAT_EQ(ContentHeight(), 0.5F);
    EXPECT_FLOAT_EQ(ButtonsHeight(), 0.5F);
    EXPECT_FALSE(Group(content).blocksRaycasts);
    scene.Step(0.05F);
    EXPECT_FLOAT_EQ(ContentHeight(), 1.0F);
    EXPECT_TRUE(Group(content).blocksRaycasts);
    EXPECT_TRUE(Group(buttons).blocksRaycasts);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(popup->IsOpening);
    // Full height was reached in the previous step, but the event and the end of IsOpening need
    // one more.
    scene.Step(0.05F);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(popup->IsOpening);
    // A further 1.5 s shows that the event is not raised again.
    for (int i = 0; i < 30; ++i) {
        scene.Step(0.05F);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(PopupWindowTest, AtSixtyFramesASecondEachWayTakesHalfASecondAndAFrame) {
    constexpr float frame = 1.0F / 60.0F;
    popup->OpenWindow();
    const float opening = StepUntil(opened, frame);
    // The phases add up to 0.5 s and the event takes one more frame, about 0.517 s. The tolerance
    // of 2.5 frames allows for phases that end on whole frames and for rounding in the summed
    // time.
    EXPECT_NEAR(opening, 0.5F + frame, 2.5F * frame);
    popup->CloseWindow();
    const float closing = StepUntil(closed, frame);
    EXPECT_NEAR(closing, 0.5F + frame, 2.5F * frame);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(BackAlpha(), 0.0F);
}

TEST_F(PopupWindowTest, AFrameLongerThanAPhaseEndsOnlyThatPhase) {
    popup->OpenWindow();
    struct Frame {
        float alpha, separator, content;
        int opened;
    };
    // Each one-second step is longer than a whole phase, yet the surplus is dropped and not
    // carried into the next one. It therefore takes four steps: background, separator, contents,
    // then the event.
    for (const Frame f : {Frame{1, 0, 0, 0}, Frame{1, 1, 0, 0}, Frame{1, 1, 1, 0}, Frame{1, 1, 1, 1}}) {
        scene.Step(1.0F);
        EXPECT_EQ(BackAlpha(), f.alpha);
        EXPECT_EQ(SeparatorWidth(), f.separator);
        EXPECT_EQ(ContentHeight(), f.content);
        EXPECT_EQ(opened, f.opened);
    }
}

TEST_F(PopupWindowTest, ClosingShrinksTheContentsFirstAndFadesTheBackgroundLast) {
    popup->OpenWindow();
    // One-second steps open the window in four steps, which is within the 5 s cap of StepUntil.
    StepUntil(opened, 1.0F);
    popup->CloseWindow();
    scene.Step(0.05F);
    // Input is cut at the start of closing, while the background is still fully visible.
    EXPECT_FALSE(BackBlocks());
    EXPECT_FALSE(Group(content).blocksRaycasts);
    EXPECT_FALSE(Group(buttons).blocksRaycasts);
    EXPECT_FLOAT_EQ(ContentHeight(), 0.5F);
    EXPECT_FLOAT_EQ(SeparatorWidth(), 1.0F);
    EXPECT_FLOAT_EQ(BackAlpha(), 1.0F);
    scene.Step(0.05F);
    EXPECT_FLOAT_EQ(ContentHeight(), 0.0F);
    // The separator's 0.2 s pass in one step, and the background must still be at 1 because its
    // fade comes last.
    scene.Step(0.2F);
    EXPECT_FLOAT_EQ(SeparatorWidth(), 0.0F);
    EXPECT_FLOAT_EQ(BackAlpha(), 1.0F);
    scene.Step(0.1F);
    EXPECT_FLOAT_EQ(BackAlpha(), 0.5F);
    EXPECT_EQ(Group(content).alpha(), 1.0F);
    // This step uses up the fade, and the next one raises the closed event, as with opening.
    scene.Step(0.1F);
    EXPECT_EQ(closed, 0);
    scene.Step(0.1F);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->IsClosing);
}

TEST_F(PopupWindowTest, CloseDuringOpeningClosesFromTheScalesReached) {
    popup->OpenWindow();
    // The first step completes the background, and the second takes the separator to half its
    // width.
    scene.Step(1.0F);
    scene.Step(0.1F);
    ASSERT_FLOAT_EQ(SeparatorWidth(), 0.5F);
    popup->CloseWindow();
    // CloseWindow switches the state at once, without waiting for a step, and closing begins at
    // its own phase 0.
    EXPECT_FALSE(popup->IsOpening);
    EXPECT_TRUE(popup->IsClosing);
    EXPECT_EQ(popup->phase(), 0);
    scene.Step(0.05F);
    // The contents' scale is 1 - a whatever they had reached.
    EXPECT_FLOAT_EQ(ContentHeight(), 0.5F);
    // The separator keeps the 0.5 it had reached until its own phase begins.
    EXPECT_FLOAT_EQ(SeparatorWidth(), 0.5F);
    StepUntil(closed, 0.05F);
    EXPECT_EQ(closed, 1);
    // The interrupted opening never raises its event, not even late.
    EXPECT_EQ(opened, 0);
    popup->CloseWindow();
    StepUntil(closed, 0.05F);
    EXPECT_EQ(closed, 2) << "a closed window closes again when asked";
}

TEST_F(PopupWindowTest, OpenDuringClosingRestartsFromTheClosedState) {
    popup->OpenWindow();
    StepUntil(opened, 1.0F);
    popup->CloseWindow();
    scene.Step(1.0F);
    popup->OpenWindow();
    EXPECT_FALSE(popup->IsClosing);
    // OpenWindow puts everything back to the closed state immediately: the background was still at
    // 1 and drops to 0 before the next step.
    EXPECT_EQ(BackAlpha(), 0.0F);
    EXPECT_EQ(ContentHeight(), 0.0F);
    StepUntil(opened, 0.05F);
    EXPECT_EQ(opened, 2);
    // The closing that was cut short raises no closed event, while the second opening completes
    // normally.
    EXPECT_EQ(closed, 0);
}

TEST_F(PopupWindowTest, ResetEndsAnOpeningWithoutAnEvent) {
    popup->OpenWindow();
    scene.Step(1.0F);
    scene.Step(0.1F);
    // Reset is a flag, not a call: the next step acts on it and clears it, however short that step
    // is.
    popup->Reset = true;
    scene.Step(0.01F);
    EXPECT_FALSE(popup->Reset);
    EXPECT_FALSE(popup->IsOpening);
    EXPECT_EQ(BackAlpha(), 0.0F);
    EXPECT_FALSE(BackBlocks());
    EXPECT_EQ(SeparatorWidth(), 0.0F);
    // Two more seconds would be enough for a whole opening or closing, so zero counts show that
    // nothing was left running.
    for (int i = 0; i < 20; ++i) {
        scene.Step(0.1F);
    }
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 0);
}

} // namespace
