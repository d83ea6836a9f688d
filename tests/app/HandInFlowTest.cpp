/*
 * Compares two ways of handing in a division answer, tapping the answer box and tapping the
 * keypad's Enter key, and checks how the box looks. DivisionTest builds a whole app of its own,
 * closes the menu and leaves the test run ready for StartQuestion. The comparison brings two such
 * apps to the same moment, uses one control in each and expects the same answers and the same
 * current question. The second test covers the box's caption, tick and pressed colour.
 */
#include "AppSceneFixture.h"
#include "abacus/Soroban.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "questions/DivQuestionWindow.h"
#include "questions/InputAnswerPanel.h"
#include "storage/SelectMenuWindow.h"
#include "ui/PressedLook.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

/// One start of the app with a division test (answered on the keypad) begun directly.
struct DivisionTest {
    // The base path is reset before the scene is built, so that a path from an earlier start is
    // not carried over. The menu is closed by hand because the tests call StartQuestion directly
    // and not through the start button.
    DivisionTest() {
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        runner.Step();
        scene.Find("SelectMenuWindow")->GetComponent<SelectMenuWindow>()->CloseWindow();
        run = scene.Find("DivQuestionsWindow")->GetComponent<DivQuestions::DivQuestionWindow>();
        keypad = scene.Find("DivInputAnswerPanel")->GetComponent<InputAnswerPanel>();
    }
    // Gives the answers handed in, in question order, not the correct results.
    std::vector<int> Answers() const {
        std::vector<int> answers;
        for (const auto& asked : run->doQuestionList()) {
            answers.push_back(asked.answer);
        }
        return answers;
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    // Both pointers refer to components inside scene, which owns them, and are good only as long
    // as this struct lives.
    DivQuestions::DivQuestionWindow* run = nullptr;
    InputAnswerPanel* keypad = nullptr;
};

using HandInFlowTest = testing_support::AppSceneFixture;

TEST_F(HandInFlowTest, TheEnterKeyDoesWhatATapOnTheAnswerBoxDoesAtEveryMoment) {
    struct Case {
        const char* moment;
        std::function<void(DivisionTest&)> reach;
    };
    const Case cases[] = {
        {"at a question",
         [](DivisionTest& t) {
             t.runner.RunFor(3.1F);
         }},
        {"while the abacus clears",
         [](DivisionTest& t) {
             t.run->OnFinishedWaitReady(); // The question shows before the clearing is over.
             t.runner.Step();
         }},
        {"in the time-out pause",
         [](DivisionTest& t) {
             t.runner.RunFor(3.1F);
             t.run->OnTimeout();
         }},
        {"after the last question",
         [](DivisionTest& t) {
             t.runner.RunFor(3.1F);
             // One tap for each of the ten questions, so the control under test acts when none is
             // left to answer.
             for (int question = 0; question < 10; ++question) {
                 ASSERT_TRUE(t.runner.Tap("DivAnswerArea"));
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        std::vector<int> handedIn[2];
        int shownQuestion[2] = {};
        const char* controls[2] = {"DivAnswerArea", "DivKeyEnter"};
        for (int control = 0; control < 2; ++control) {
            // A fresh app for each control, so that the second does not start from what the first
            // one changed.
            DivisionTest test;
            ASSERT_TRUE(test.run->StartQuestion(10, false));
            c.reach(test);
            test.keypad->OnClickButton(4);
            test.keypad->OnClickButton(2);
            ASSERT_TRUE(test.runner.Tap(controls[control]));
            test.runner.Step();
            handedIn[control] = test.Answers();
            shownQuestion[control] = test.run->nowQuestionIndex();
        }
        // Index 0 is the box and 1 the Enter key. Equality also holds when both are refused, so
        // the block after the loop proves that a hand-in really happens.
        EXPECT_EQ(handedIn[1], handedIn[0]);
        EXPECT_EQ(shownQuestion[1], shownQuestion[0]);
    }
    // Where a tap is taken, both hand the typed 42 in and move on.
    DivisionTest test;
    ASSERT_TRUE(test.run->StartQuestion(10, false));
    test.runner.RunFor(3.1F);
    test.keypad->OnClickButton(4);
    test.keypad->OnClickButton(2);
    ASSERT_TRUE(test.runner.Tap("DivKeyEnter"));
    EXPECT_EQ(test.Answers()[0], 42);
    EXPECT_EQ(test.run->nowQuestionIndex(), 1);
    // The typed 42 must be gone, or it would run into the next question's digits.
    EXPECT_EQ(test.keypad->GetValue(), 0);
}

TEST_F(HandInFlowTest, EveryKindsAnswerBoxWearsTheCueAndLooksPressedWhileHeld) {
    DivisionTest test;
    for (const std::string kind : {"AddSub", "Multi", "Div"}) {
        EXPECT_EQ(test.scene.Find(kind + "AnswerCaptionText")->GetComponent<platform::Text>()->text(),
                  "Answer")
            << kind;
        EXPECT_EQ(test.scene.Find(kind + "AnswerCaptionTick")->GetComponent<platform::Image>()->sprite(),
                  platform::Sprite::Check)
            << kind;
        EXPECT_NE(test.scene.Find(kind + "AnswerArea")->GetComponent<PressedLook>(), nullptr) << kind;
    }
    ASSERT_TRUE(test.run->StartQuestion(10, false));
    test.runner.RunFor(3.1F);
    auto* box = test.scene.Find("DivAnswerArea");
    // The colour at rest is kept before the press, as the box must differ from it while held and
    // return to it after the release.
    const platform::Color face = box->GetComponent<platform::Image>()->color();
    const int finger = test.runner.PressWorld(box->transform().position());
    test.runner.Step();
    EXPECT_NE(box->GetComponent<platform::Image>()->color(), face);
    EXPECT_EQ(test.run->nowQuestionIndex(), 1); // The press itself hands the answer in.
    test.runner.Release(finger);
    test.runner.Step();
    EXPECT_EQ(box->GetComponent<platform::Image>()->color(), face);
}

} // namespace
