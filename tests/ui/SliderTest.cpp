/*
 * Drives a slider both through its setters and through simulated fingers, then checks its value
 * and the list of change notifications. Finger input is queued on the runner and takes effect at
 * the next step, so the tests step before they look. The expected values follow from the handle's
 * travel of 200 units over a range of 255.
 */
#include "platform/ui/Slider.h"

#include "platform/ReferenceScreen.h"

#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using platform::Notify;
using platform::Vector2;

/// A 0..255 whole-number slider centred on the world origin, 220 wide and 20 tall: the handle's
/// centre runs from x -100 (0) to x +100 (255). Every change it raises lands in `changes`.
class SliderTest : public testing_support::SceneFixture {
protected:
    // The group sits on the parent object, so a test can disable the slider from above as well as
    // by its own flag. The closing step lets the new objects run a frame before the first finger
    // goes down.
    SliderTest() {
        auto& panel = scene.CreateObject("panel");
        group = &panel.AddComponent<platform::UIGroup>();
        object = &scene.CreateObject("slider", &panel);
        object->AddComponent<platform::UIRect>().SetSize({220.0F, 20.0F});
        slider = &object->AddComponent<platform::Slider>();
        slider->SetRange(0.0F, 255.0F);
        slider->SetWholeNumbers(true);
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
        runner.Step();
    }

    /// The screen point of a world point, with the fixture's camera.
    static Vector2 At(float worldX, float worldY = 0.0F) {
        // Moves the origin from the screen's centre to its corner. On the 720x1280 screen, At(-95)
        // becomes (265, 640).
        return Vector2{worldX, worldY} + platform::REFERENCE_SCREEN * 0.5F;
    }

    platform::UIGroup* group = nullptr;
    platform::GameObject* object = nullptr;
    platform::Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, TheValueIsClampedToTheRangeAndRoundedWhenWhole) {
    struct Case {
        float min;
        float max;
        bool whole;
        float set;
        float expected;
    };
    // The reversed range 10 to -10 still clamps at both ends. NaN is ignored, so that case keeps
    // the 7 set beforehand, while infinity is clamped to 255.
    const Case cases[] = {
        {0.0F, 255.0F, true, 300.0F, 255.0F},
        {0.0F, 255.0F, true, -5.0F, 0.0F},
        {0.0F, 255.0F, true, 12.4F, 12.0F},
        {0.0F, 255.0F, true, 12.6F, 13.0F},
        {0.0F, 255.0F, false, 12.4F, 12.4F},
        {0.0F, 1.0F, false, 0.25F, 0.25F},
        {10.0F, -10.0F, false, 20.0F, 10.0F},
        {10.0F, -10.0F, false, -20.0F, -10.0F},
        {0.0F, 255.0F, true, std::nanf(""), 7.0F},
        {0.0F, 255.0F, true, std::numeric_limits<float>::infinity(), 255.0F},
    };
    for (const Case& c : cases) {
        // Returns the slider to a known range and value, so that no case depends on the one before
        // it.
        slider->SetRange(0.0F, 255.0F);
        slider->SetWholeNumbers(true);
        slider->SetValueWithoutNotify(7.0F);
        slider->SetRange(c.min, c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValueWithoutNotify(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
    EXPECT_TRUE(changes.empty());
}

// Setting 40 again and setting 40.2, which rounds to 40, leave the value as it was and raise
// nothing; only 41 is reported.
TEST_F(SliderTest, SettingTheValueNotifiesOnlyWhenAskedAndOnlyOnAChange) {
    slider->SetValueWithoutNotify(40.0F);
    slider->SetValue(40.0F, Notify::Yes);
    slider->SetValue(40.2F, Notify::Yes); // Rounds to the same whole number.
    slider->SetValue(41.0F, Notify::Yes);
    EXPECT_EQ(changes, std::vector<float>{41.0F});
    EXPECT_FLOAT_EQ(slider->value(), 41.0F);
}

TEST_F(SliderTest, APressOnTheTrackJumpsAndTheFingerDragsTheHandleUntilItLifts) {
    const int finger = runner.Press(At(0.0F));
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 128.0F); // Half of 255, rounded.
    EXPECT_TRUE(slider->dragging());

    // The finger is followed off the slider too, and the value stops at the ends.
    runner.Move(finger, At(50.0F, 200.0F));
    runner.Step();
    // The handle's centre is at 50, so (50 + 100) / 200 * 255 = 191.25, rounded to 191. The
    // finger's height plays no part.
    EXPECT_FLOAT_EQ(slider->value(), 191.0F);
    runner.Move(finger, At(400.0F, 200.0F));
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 255.0F);
    runner.Move(finger, At(-100.0F));
    // The lift comes in the same step as the last move, and that move must still count: the value
    // ends at 0.
    runner.Release(finger);
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.0F);
    EXPECT_FALSE(slider->dragging());
    EXPECT_EQ(changes, (std::vector<float>{128.0F, 191.0F, 255.0F, 0.0F}));

    // A finger that went down elsewhere does not move it.
    const int other = runner.Press(At(0.0F, 300.0F));
    runner.Step();
    runner.Move(other, At(0.0F));
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.0F);
}

TEST_F(SliderTest, TheHandleTakenOffCentreMovesWithTheFingerWithoutAJump) {
    const int finger = runner.Press(At(-95.0F));
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.0F);
    runner.Move(finger, At(-45.0F)); // 50 to the right: the handle's centre is now at -50.
    runner.Step();
    // The finger took the handle 5 units right of its centre and that offset is kept: 50 / 200 *
    // 255 = 63.75, rounded to 64. Centring the handle on the finger would give 70.
    EXPECT_FLOAT_EQ(slider->value(), 64.0F);
    EXPECT_EQ(changes, std::vector<float>{64.0F});
}

// Both fingers move in the same step, to opposite ends, so following the wrong one would give 0
// instead of 255. After the first lifts, the second does not take over the drag.
TEST_F(SliderTest, OnlyTheCapturingFingerDragsIt) {
    const int first = runner.Press(At(0.0F));
    runner.Step();
    const int second = runner.Press(At(100.0F, 300.0F));
    runner.Step();
    runner.Move(second, At(-100.0F));
    runner.Move(first, At(100.0F));
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 255.0F);
    runner.Release(first);
    runner.Step();
    runner.Move(second, At(0.0F));
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 255.0F);
}

// Both events arrive before any step, yet the press must still set the value, exactly once, and
// leave no drag behind.
TEST_F(SliderTest, APressAndReleaseWithinOneFrameSetsTheValueOnce) {
    const int finger = runner.Press(At(100.0F));
    runner.Release(finger);
    runner.Step(2);
    EXPECT_EQ(changes, std::vector<float>{255.0F});
    EXPECT_FALSE(slider->dragging());
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresPressesAndDropsADrag) {
    group->interactable = false;
    const int ignored = runner.Press(At(100.0F));
    runner.Step();
    runner.Release(ignored);
    runner.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.0F);

    group->interactable = true;
    const int finger = runner.Press(At(0.0F));
    runner.Step();
    slider->interactable = false;
    runner.Move(finger, At(100.0F));
    runner.Step();
    slider->interactable = true;
    runner.Move(finger, At(-50.0F));
    runner.Step();
    // Only the press at the centre counts. The drag ended when the slider was disabled, so the
    // finger still held down does not move it again once it is enabled; resuming would have added
    // 64.
    EXPECT_EQ(changes, std::vector<float>{128.0F});
}

TEST_F(SliderTest, ADragInterruptedByDeactivationIsNotResumedByALaterFinger) {
    const int finger = runner.Press(At(0.0F));
    runner.Step();
    object->SetActive(false);
    // The lift happens while the object is inactive, so the drag has to end through the
    // deactivation itself.
    runner.Release(finger);
    runner.Step(2);
    object->SetActive(true);
    // Finger ids are reused once free: this finger may carry the old id.
    const int later = runner.Press(At(0.0F, 300.0F));
    runner.Step();
    runner.Move(later, At(100.0F, 300.0F));
    runner.Step();
    // The later finger went down beside the slider. Had the old capture survived under a reused
    // id, the move would have changed the value from 128.
    EXPECT_FLOAT_EQ(slider->value(), 128.0F);
    EXPECT_FALSE(slider->dragging());
}

} // namespace
