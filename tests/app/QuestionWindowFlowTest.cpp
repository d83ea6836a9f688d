/*
 * Follows the question window through a test and the layout menu, checking when it and its caption
 * can be seen. The tests tap objects by name, let simulated time pass and then read the effective
 * alpha, and one of them also compares the stored layout file. Showing the window for a test is
 * temporary: a learner's choice to hide it must survive on screen and on disk.
 */
#include "AppSceneFixture.h"
#include "abacus/MainWindowLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "questions/TestRun.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// The whole app driven by taps, as a learner moves through it.
class QuestionWindowFlowTest : public testing_support::AppSceneFixture {
protected:
    QuestionWindowFlowTest() { StartApp(scene); }

    // Throws with the missing name, so a renamed object ends the test with a clear message instead
    // of a null dereference.
    platform::GameObject& Object(const std::string& name) const {
        platform::GameObject* found = scene.Find(name);
        if (found == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *found;
    }
    float Alpha(const std::string& name) const { return platform::UIGroup::EffectiveAlpha(Object(name)); }
    // A failed ASSERT leaves only this helper, so the calling test carries on with its next step.
    void Tap(const std::string& name) {
        ASSERT_TRUE(runner.Tap(name)) << name;
        runner.RunFor(0.6F); // Fades, folds and pop-ups end.
    }
    // The switch is flipped, not set, so this hides the window only if it was shown before; a
    // second call would show it again.
    void HideQuestionWindowInTheLayoutMenu() {
        Tap("SettingButton");
        Tap("LayoutMenuButton");
        Tap("WindowVisibleSwitch");
        Tap("LayoutCloseButton");
    }
    std::string StoredLayout() const { return Read(DataDir() / "LayoutSetting.xml"); }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

TEST_F(QuestionWindowFlowTest, AHiddenQuestionWindowShowsForATestAndHidesAgainWhenItCloses) {
    HideQuestionWindowInTheLayoutMenu();
    auto* window = Object("MainWindowLayout").GetComponent<MainWindowLayout>();
    ASSERT_EQ(Alpha("MainWindowLayout"), 0.0F);
    // The whole file is kept as text, so the comparison at the end catches a change to any
    // setting, not just to the visibility.
    const std::string stored = StoredLayout();
    ASSERT_NE(stored.find("<windowOnOff>false</windowOnOff>"), std::string::npos);

    Tap("AddSubStartButton");
    EXPECT_EQ(Alpha("AddSubWaitReady"), 1.0F); // The count-down is seen.
    // With the 0.6 s already spent in Tap this makes 3.3 s, which is past the count-down.
    runner.RunFor(2.7F);
    EXPECT_EQ(Alpha("AddSubQuestionWindow"), 1.0F);
    EXPECT_EQ(Alpha("AddSubTimer"), 1.0F);
    for (int question = 0; question < 10; ++question) {
        ASSERT_TRUE(runner.Tap("AddSubAnswerArea")); // The window takes taps, as a shown one does.
    }
    // The close button takes no taps until the rows have been checked, so the wait must outlast
    // that check.
    runner.RunFor(6.5F);
    Tap("AddSubResultCloseButton");

    EXPECT_EQ(Alpha("MainWindowLayout"), 0.0F);
    EXPECT_FALSE(window->IsWindowEnabled());
    EXPECT_FALSE(Object("WindowVisibleSwitch").GetComponent<platform::Toggle>()->isOn());
    EXPECT_EQ(StoredLayout(), stored);
}

TEST_F(QuestionWindowFlowTest, AShownQuestionWindowStaysShownAfterATest) {
    Tap("AddSubStartButton");
    runner.RunFor(3.0F);
    // Ends the run directly, without answers or a result window, so this path too must leave the
    // window shown.
    Object("AddSubQuestionsWindow").GetComponent<TestRun>()->CloseWindow();
    runner.RunFor(0.6F);
    EXPECT_EQ(Alpha("MainWindowLayout"), 1.0F);
}

TEST_F(QuestionWindowFlowTest, TheQuestionWindowsNameShowsOnlyInTheLayoutMenu) {
    EXPECT_EQ(Alpha("MainWindowLayoutCaption"), 0.0F);
    Tap("AddSubStartButton");
    EXPECT_EQ(Alpha("AddSubWaitReady"), 1.0F);
    EXPECT_EQ(Alpha("MainWindowLayoutCaption"), 0.0F); // Not behind the count-down.
    Object("AddSubQuestionsWindow").GetComponent<TestRun>()->CloseWindow();

    Tap("SettingButton");
    Tap("LayoutMenuButton");
    EXPECT_EQ(Alpha("MainWindowLayoutCaption"), 1.0F);
    Tap("LayoutCloseButton");
    EXPECT_EQ(Alpha("MainWindowLayoutCaption"), 0.0F);
}

} // namespace
