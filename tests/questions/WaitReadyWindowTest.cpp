/*
 * Runs a count-down window through hand-fed time steps and checks the digit, the image fill, the
 * group's alpha and the finish event. The fixture wires the window to a group, an image and a text
 * in one scene, and the scene's steps are the source of time. The tests start the count, step the
 * scene and compare; the step sizes are exact binary fractions, so their sums carry no rounding
 * error.
 */
#include "questions/WaitReadyWindow.h"

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"

#include <gtest/gtest.h>

namespace {

class WaitReadyWindowTest : public ::testing::Test {
protected:
    WaitReadyWindowTest() {
        auto& object = scene.CreateObject("WaitReady");
        group = &object.AddComponent<platform::UIGroup>();
        group->SetAlpha(0.0F);
        image = &scene.CreateObject("Image", &object).AddComponent<platform::Image>();
        label = &scene.CreateObject("Text", &object).AddComponent<platform::Text>();
        window = &object.AddComponent<WaitReadyWindow>();
        window->CountDownImage = &image->gameObject();
        window->CountDownText = &label->gameObject();
        // The alpha is read inside the listener, which is how a test can tell that the window
        // hides after its listeners and not before.
        window->onFinishWaitReadyEvent().AddListener([this] {
            ++finished;
            alphaAtFinish = group->alpha();
        });
        scene.Start();
    }

    platform::Scene scene;
    platform::UIGroup* group = nullptr;
    platform::Image* image = nullptr;
    platform::Text* label = nullptr;
    WaitReadyWindow* window = nullptr;
    int finished = 0;
    float alphaAtFinish = -1.0F;
};

TEST_F(WaitReadyWindowTest, CountsThreeTwoOneWithAFillPerSecondThenFinishesOnceAndHides) {
    scene.Step(0.5F);
    EXPECT_EQ(label->text(), "") << "idle until started";
    window->StartWaitReady();
    EXPECT_EQ(group->alpha(), 1.0F);
    EXPECT_TRUE(group->blocksRaycasts);
    struct Frame {
        const char* text;
        float fill;
    };
    // A whole second left still shows the second that is ending, full.
    const Frame frames[] = {{"3", 0.25F}, {"3", 0.5F}, {"3", 0.75F}, {"3", 1.0F}, {"2", 0.25F}, {"2", 0.5F},
                            {"2", 0.75F}, {"2", 1.0F}, {"1", 0.25F}, {"1", 0.5F}, {"1", 0.75F}};
    // The text is the whole seconds left plus one, and the fill is the used part of that second:
    // 0.25 s in, 2.75 s are left, giving 3 and 0.25; 1 s in, 2 s are left, giving 3 and 1.0.
    for (const Frame& f : frames) {
        scene.Step(0.25F);
        EXPECT_EQ(label->text(), f.text);
        EXPECT_FLOAT_EQ(image->fillAmount(), f.fill);
    }
    scene.Step(0.25F);
    EXPECT_EQ(finished, 0) << "0 s left is not yet over";
    scene.Step(0.25F);
    EXPECT_EQ(label->text(), "1");
    EXPECT_EQ(image->fillAmount(), 1.0F);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(alphaAtFinish, 1.0F) << "hidden after the listeners ran";
    EXPECT_EQ(group->alpha(), 0.0F);
    EXPECT_FALSE(group->blocksRaycasts);
    for (int i = 0; i < 20; ++i) {
        scene.Step(0.25F);
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(WaitReadyWindowTest, StartingAgainWhileRunningRestartsFromTheFullTime) {
    window->COUNT_TIME = 2.0F;
    window->StartWaitReady();
    scene.Step(1.5F);
    EXPECT_EQ(label->text(), "1");
    // Half a second is left here; without a reset the 1.5 s step below would finish the count,
    // while from 2 s it leaves 0.25 s.
    window->StartWaitReady();
    scene.Step(0.25F);
    EXPECT_EQ(label->text(), "2");
    scene.Step(1.5F);
    EXPECT_EQ(finished, 0);
    scene.Step(0.5F);
    EXPECT_EQ(finished, 1);
}

TEST_F(WaitReadyWindowTest, ACountDownPastTheIntRangeShowsTheLargestWholeSecondsAndRunsOn) {
    window->COUNT_TIME = 3e10F;
    window->StartWaitReady();
    scene.Step(0.25F);
    // One more than the largest int, 2147483647: the whole seconds are capped before the one is
    // added.
    EXPECT_EQ(label->text(), "2147483648");
    EXPECT_EQ(finished, 0);
}

TEST_F(WaitReadyWindowTest, AStoppedCountDownHidesAndNeverFinishes) {
    window->StartWaitReady();
    scene.Step(1.0F);
    window->StopWaitReady();
    EXPECT_FALSE(window->isStartWaiting());
    EXPECT_EQ(group->alpha(), 0.0F);
    for (int second = 0; second < 4; ++second) {
        scene.Step(1.0F);
    }
    EXPECT_EQ(finished, 0);
    window->StartWaitReady(); // A new start counts from the beginning again.
    // The steps leave 2, 1, 0 and -1 s, so the fourth one finishes it.
    for (int second = 0; second < 4; ++second) {
        scene.Step(1.0F);
    }
    EXPECT_EQ(finished, 1);
}

} // namespace
