/*
 * Plays whole test runs in the app scene: starting a grade, answering on the abacus or keypad,
 * running out of time, retrying a row and closing the results. The TestRunFlowTest fixture starts
 * the app and keeps pointers to the question windows, the abacus and the grades, which the helpers
 * and tests share. A usual run goes from StartQuestion through WaitForFirstQuestion and the
 * answers to WaitForCheckRun, and then to a retry or the close button. Answers are mostly taps,
 * while components are called directly to reach a moment or state that a finger would not. The
 * last test sets build flags before the first frame and so builds its own scenes.
 */
#include "abacus/ResetSorobanButton.h"
#include "abacus/Soroban.h"
#include "app/AbacusScene.h"
#include "app/TestRunScene.h"
#include "grading/AddSubResultWindow.h"
#include "grading/GradeData.h"
#include "platform/GameObject.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/InputAnswerPanel.h"
#include "questions/MultiQuestionsWindow.h"
#include "questions/Timer.h"
#include "storage/ApolicationData.h"
#include "storage/SelectMenuWindow.h"
#include "tests/app/AppSceneFixture.h"
#include "ui/BuildTargetManager.h"
#include "ui/NumberFormat.h"
#include "ui/PopupWindow.h"

#include <numeric>
#include <string>

namespace {

using AddSubQuestions::AddSubQuestionsWindow;
using DivQuestions::DivQuestionWindow;
using MultiQuestions::MultiQuestionsWindow;

/// The app scene with a test under way: taps go through the headless runner as a finger would.
class TestRunFlowTest : public testing_support::AppSceneFixture {
protected:
    // GoogleTest constructs the fixture anew for each test, so the app, its question lists and its
    // pointers start fresh. The app has to be started before the lookups, which find their objects
    // in the finished scene.
    TestRunFlowTest() {
        StartApp(scene);
        // The runs are started directly here: hide the test menu as its start buttons do.
        scene.Find("SelectMenuWindow")->GetComponent<SelectMenuWindow>()->CloseWindow();
        soroban = scene.Find("Soroban")->GetComponent<Soroban>();
        addSub = Component<AddSubQuestionsWindow>("AddSubQuestionsWindow");
        multi = Component<MultiQuestionsWindow>("MultiQuestionsWindow");
        div = Component<DivQuestionWindow>("DivQuestionsWindow");
        grades = Component<GradeData>("GradeData");
    }

    // A fatal assertion cannot be used in a function that returns a value, so an unknown name is
    // reported and null returned. Many callers use the result at once and rely on the object being
    // there.
    template <typename T> T* Component(const char* name) const {
        platform::GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    std::string TextOf(const char* name) const { return Component<platform::Text>(name)->text(); }
    // Reads the alpha of this group itself, so the name must belong to an object that carries a
    // UIGroup.
    float AlphaOf(const char* name) const { return Component<platform::UIGroup>(name)->alpha(); }

    /// Past the ready count-down and the abacus's clearing, with the first question on screen.
    void WaitForFirstQuestion() {
        // The clearing has to be over as well, because the answer area does nothing when tapped
        // while it plays.
        runner.RunFor(3.1F);
        ASSERT_FALSE(soroban->isGohasanPlaying());
    }

    /// Works the value out on the abacus with its automatic arithmetic, as fast as it goes.
    void PutOnAbacus(int value) {
        // AddValue adds to what the rods show, so the abacus must be at zero beforehand for the
        // final check to hold.
        soroban->AddValue(value, 0.0F);
        // The limit of 200 frames lets arithmetic that never finishes fail at the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 200 && (soroban->isAutoAddProc || soroban->isAutoSubProc); ++frame) {
            runner.Step();
        }
        ASSERT_EQ(soroban->GetValue(), value);
    }

    /// Types a number on a keypad digit by digit; keys 0-8 hold 7 8 9 4 5 6 1 2 3, key 10 holds 0.
    void Type(const std::string& prefix, int value) {
        // Indexed by digit and giving the key: 56 taps key 4, which holds 5, and then key 5, which
        // holds 6. The value must not be negative, since a minus sign has no entry in the table.
        static constexpr int KEY_OF_DIGIT[10] = {10, 6, 7, 8, 3, 4, 5, 0, 1, 2};
        for (const char digit : std::to_string(value)) {
            ASSERT_TRUE(runner.Tap(prefix + "Key" + std::to_string(KEY_OF_DIGIT[digit - '0'])));
        }
    }

    static int Sum(const std::vector<int>& lines) { return std::accumulate(lines.begin(), lines.end(), 0); }

    /// Answers the add/subtract test on the abacus: right except where `wrong` says.
    void AnswerAddSub(const std::vector<bool>& wrong) {
        // The list may be shorter than the test: {false} answers the first question correctly and
        // leaves the others open. A wrong answer is the sum plus one.
        for (std::size_t i = 0; i < wrong.size(); ++i) {
            const int sum = Sum(addSub->doQuestionList()[i].question);
            PutOnAbacus(wrong[i] ? sum + 1 : sum);
            // Checked before the tap, so the number handed in is known to be the one on display.
            ASSERT_EQ(TextOf("AddSubAnswerText"), FormatGrouped(wrong[i] ? sum + 1 : sum));
            ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
        }
    }

    /// Through the pop-up's opening and the check of every row.
    void WaitForCheckRun() { runner.RunFor(6.5F); }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    // These point into the scene, which owns the components, and are filled in by the constructor.
    Soroban* soroban = nullptr;
    AddSubQuestionsWindow* addSub = nullptr;
    MultiQuestionsWindow* multi = nullptr;
    DivQuestionWindow* div = nullptr;
    GradeData* grades = nullptr;
};

TEST_F(TestRunFlowTest, AnAddSubTestAnsweredOnTheAbacusWithEightRightEarnsAStarThatIsSaved) {
    // Records are stored from index 0, so grade 9 is at index 8.
    addSub->AddSubQuestionList[8].time = 3; // Shown in the grade's explanation; the limit is TESTTIME.
    ASSERT_TRUE(addSub->StartQuestion(9));
    EXPECT_EQ(AlphaOf("AddSubQuestionWindow"), 0.0F); // Hidden through the count-down.
    EXPECT_EQ(TextOf("AddSubQuestionNoText"), "Q1 / 10");
    WaitForFirstQuestion();
    // The clock has just left ten minutes, so it reads nine and some seconds, and not the 3 put in
    // the record.
    EXPECT_EQ(TextOf("AddSubTimerMin"), "09");
    EXPECT_EQ(AlphaOf("AddSubQuestionWindow"), 1.0F);
    EXPECT_TRUE(addSub->QuestionsLines8Array->activeSelf());
    EXPECT_FALSE(addSub->QuestionsLines10Array->activeSelf());
    // Grade 9 has one-digit lines: the ones rod and one above it move, the rest are locked.
    EXPECT_FALSE(soroban->isLockedDigit(1));
    EXPECT_TRUE(soroban->isLockedDigit(2));

    // Questions 2 and 7 are answered wrongly, which leaves eight right.
    AnswerAddSub({false, true, false, false, false, false, true, false, false, false});
    // Read right after the last answer, before the rows are checked on screen, so the star must be
    // saved by then and not when the window closes.
    const std::string saved = Read(DataDir() / "AddSubGrade.xml");
    // The first argument picks the kind of test: 0 for add/subtract here, 1 for multiplication
    // further on.
    EXPECT_EQ(grades->GetGradeStar(0, 9), 1);
    EXPECT_NE(saved.find("<starcount>1</starcount>"), std::string::npos);
    EXPECT_EQ(TextOf("AddSubResultTestResultText"), "Pass!(8/10)");
    // The list keeps the answer as given, even when it is wrong.
    EXPECT_EQ(addSub->doQuestionList()[1].answer, Sum(addSub->doQuestionList()[1].question) + 1);
    EXPECT_EQ(AlphaOf("AddSubTimer"), 0.0F);

    WaitForCheckRun();
    auto* network = Component<platform::LocalAdNetwork>("AdNetwork");
    EXPECT_TRUE(network->IsBannerShown());
    EXPECT_EQ(AlphaOf("AddSubResultCommentArea"), 1.0F);
    // Row 1 was wrong: cross and line; row 0 right: the check mark in English.
    EXPECT_EQ(Component<platform::Image>("AddSubResultItem1NgLine")->fillAmount(), 1.0F);
    EXPECT_EQ(Component<platform::Image>("AddSubResultItem0Check")->fillAmount(), 1.0F);

    ASSERT_TRUE(runner.Tap("AddSubResultCloseButton"));
    runner.RunFor(1.0F);
    EXPECT_FALSE(network->IsBannerShown());
    EXPECT_EQ(AlphaOf("AddSubQuestionsWindow"), 0.0F);
    // The locks set for the test are lifted again once it is closed.
    EXPECT_FALSE(soroban->isLockedDigit(12));
}

TEST_F(TestRunFlowTest, AMultiplicationTestTypedOnTheKeypadIsAllCorrect) {
    ASSERT_TRUE(multi->StartQuestion(10, false));
    // The time is in milliseconds: five minutes are 300,000.
    EXPECT_FLOAT_EQ(multi->testtime(), 5.0F * 60'000.0F);
    WaitForFirstQuestion();
    EXPECT_EQ(TextOf("MultiTimerMin"), "04"); // The clock runs from 05:00.
    EXPECT_TRUE(soroban->isLockedDigit(3));   // Three rods for answers of up to three digits.
    EXPECT_FALSE(soroban->isLockedDigit(2));
    for (std::size_t i = 0; i < 10; ++i) {
        const auto& q = multi->doQuestionList()[i].question;
        EXPECT_EQ(TextOf("MultiQuestionNoText"), "Q" + std::to_string(i + 1) + " / 10");
        // A stray digit, deleted again, leaves only the answer.
        ASSERT_TRUE(runner.Tap("MultiKey0"));
        // Key 0 typed a 7, and key 11 takes off the last digit. Without that, an answer of 56
        // would be entered as 756.
        ASSERT_TRUE(runner.Tap("MultiKey11"));
        Type("Multi", q[0] * q[1]);
        // Gives the answer text a frame to take over the keypad's value.
        runner.Step();
        ASSERT_EQ(TextOf("MultiAnswerText"), FormatGrouped(q[0] * q[1]));
        ASSERT_TRUE(runner.Tap("MultiAnswerArea"));
    }
    // The result texts are in place as soon as the last answer is given, without waiting for the
    // row checks.
    EXPECT_EQ(TextOf("MultiResultTestResultText"), "Pass!(10/10)");
    EXPECT_EQ(TextOf("MultiResultCommentsText"), "All questions correct!");
    EXPECT_EQ(grades->GetGradeStar(1, 10), 1);
}

TEST_F(TestRunFlowTest, ADivisionTestLeavesEveryRodFreeAfterAMultiplicationLockedThem) {
    ASSERT_TRUE(multi->StartQuestion(10, true));
    runner.Step();
    // Confirms that the multiplication locked the rods; without it the loop below could pass for
    // the wrong reason.
    ASSERT_TRUE(soroban->isLockedDigit(12));
    multi->CloseWindow();
    ASSERT_TRUE(div->StartQuestion(10, false));
    WaitForFirstQuestion();
    for (int rod = 0; rod < app::ABACUS_ROD_COUNT; ++rod) {
        EXPECT_FALSE(soroban->isLockedDigit(rod)) << rod;
    }
    const auto& q = div->doQuestionList()[0].question;
    // The first number is divided by the second, and the quotient is what the test counts as the
    // answer.
    Type("Div", q[0] / q[1]);
    ASSERT_TRUE(runner.Tap("DivAnswerArea"));
    EXPECT_EQ(div->doQuestionList()[0].answer, q[0] / q[1]);
    EXPECT_EQ(TextOf("DivQuestionNoText"), "Q2 / 10");
}

TEST_F(TestRunFlowTest, ATimeOutMarksTheRestMinusOneAndOpensTheResultsTwoSecondsLater) {
    // One second, set before the start that uses it. The first answer still has to fit into that
    // second.
    addSub->TESTTIME = 1'000.0F;
    ASSERT_TRUE(addSub->StartQuestion(10));
    WaitForFirstQuestion();
    AnswerAddSub({false});
    // Stops as soon as the time-out shows, and gives up after 120 frames if it never does.
    for (int frame = 0; frame < 120 && !addSub->isTimeoutWait(); ++frame) {
        runner.Step();
    }
    ASSERT_TRUE(addSub->isTimeoutWait());
    EXPECT_EQ(TextOf("AddSubAnswerText"), "Time is up!");
    EXPECT_EQ(addSub->doQuestionList()[0].answer, Sum(addSub->doQuestionList()[0].question));
    for (std::size_t i = 1; i < 10; ++i) {
        // Sums and quotients are compared with the stored answer, so -1 marks a question that was
        // never answered.
        EXPECT_EQ(addSub->doQuestionList()[i].answer, -1) << i;
    }
    // Taps are ignored in the pause.
    ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    EXPECT_EQ(addSub->doQuestionList()[1].answer, -1);
    auto* popup = Component<PopupWindow>("AddSubResultWindow");
    // The two waits bracket the pause of two seconds: still closed after 1.8, open by 2.1.
    runner.RunFor(1.8F);
    EXPECT_FALSE(popup->IsOpening);
    runner.RunFor(0.3F);
    EXPECT_TRUE(popup->IsOpening);
    EXPECT_FALSE(addSub->isTimeoutWait());
    EXPECT_EQ(TextOf("AddSubResultTestResultText"), "Failure!(1/10)");
    EXPECT_EQ(grades->GetGradeStar(0, 10), 0);
}

TEST_F(TestRunFlowTest, ARetryOfAWrongRowAsksItAgainWithoutAClockAndChecksOnlyThatRow) {
    ASSERT_TRUE(addSub->StartQuestion(10));
    WaitForFirstQuestion();
    AnswerAddSub({false, false, false, true, false, false, false, false, false, false});
    WaitForCheckRun();
    ASSERT_EQ(grades->GetGradeStar(0, 10), 1);

    ASSERT_TRUE(runner.Tap("AddSubResultItem3"));
    EXPECT_TRUE(addSub->isRetry());
    // Rows count from 0 and the question text from 1, so row 3 is Q4.
    EXPECT_EQ(TextOf("AddSubQuestionNoText"), "Q4 / 10");
    // The exact comparison a second later holds only for a clock that stands still.
    const float clock = Component<Timer>("AddSubTimer")->GetDownTimerRemaining();
    runner.RunFor(1.0F);
    EXPECT_EQ(Component<Timer>("AddSubTimer")->GetDownTimerRemaining(), clock);

    PutOnAbacus(Sum(addSub->doQuestionList()[3].question));
    ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    auto* window = Component<AddSubResultWindow>("AddSubResultWindow");
    runner.RunFor(0.7F); // The pop-up opens in half a second; the row's check takes another half.
    EXPECT_TRUE(window->isChecking());
    // The check starts at the retried row. After 0.7 seconds a full check would still be near row
    // 0.
    EXPECT_EQ(window->playingIndex(), 3);
    runner.RunFor(1.0F);
    // Over after 1.7 seconds, while a check of ten rows would take about 5.5.
    EXPECT_FALSE(window->isChecking());
    EXPECT_EQ(Component<platform::Image>("AddSubResultItem3Check")->fillAmount(), 1.0F);
    // All ten answers are right by now, but the score stays that of the test itself.
    EXPECT_EQ(TextOf("AddSubResultTestResultText"), "Pass!(9/10)");
    EXPECT_EQ(grades->GetGradeStar(0, 10), 1); // A retry adds no star.
    EXPECT_TRUE(Component<platform::LocalAdNetwork>("AdNetwork")->IsBannerShown());
}

// "Clear" while the results show and a tap on a wrong row, in either order and at any point of the
// clearing: the retried question starts on an abacus at zero on every rod.
TEST_F(TestRunFlowTest, ARetryAndAClearingInEitherOrderLeaveEveryRodAtZero) {
    // Here framesBetween is the number of frames between the first action and the second, and
    // clearFirst says which of them comes first.
    struct Case {
        const char* what;
        bool clearFirst;
        int framesBetween;
    };
    const Case cases[] = {
        {"retry in the clearing's start wait", true, 10},
        {"retry as the sweep starts", true, 62},
        {"retry mid-sweep", true, 66},
        {"clearing right after the retry", false, 1},
    };
    auto* clear = Component<ResetSorobanButton>("ResetSorobanButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(addSub->StartQuestion(10));
        WaitForFirstQuestion();
        AnswerAddSub({false, false, false, true, false, false, false, false, false, false});
        WaitForCheckRun();
        if (c.clearFirst) {
            clear->OnClickResetButton();
            // The retry has to fall into a clearing that is under way, or the case would not test
            // the overlap.
            ASSERT_TRUE(soroban->isGohasanPlaying());
            runner.Step(c.framesBetween);
            ASSERT_TRUE(runner.Tap("AddSubResultItem3"));
        } else {
            ASSERT_TRUE(runner.Tap("AddSubResultItem3"));
            runner.Step(c.framesBetween);
            clear->OnClickResetButton();
        }
        ASSERT_TRUE(addSub->isRetry());
        // The value is checked after each frame, so beads that move and return to zero would still
        // be noticed, with the frame named.
        for (int frame = 0; frame < 150; ++frame) {
            runner.Step();
            ASSERT_EQ(soroban->GetValue(), 0) << "frame " << frame;
        }
        EXPECT_FALSE(soroban->isGohasanPlaying());
        EXPECT_EQ(soroban->GetExactValue(), 0U);
        // The cases share one scene, so the window is closed and given a second before the next
        // test starts.
        addSub->CloseWindow();
        runner.RunFor(1.0F);
    }
}

TEST_F(TestRunFlowTest, AQuestionCanBeRetriedAgainAndItsLatestAnswerCounts) {
    ASSERT_TRUE(addSub->StartQuestion(10));
    WaitForFirstQuestion();
    AnswerAddSub({false, false, true, false, false, false, false, false, false, false});
    WaitForCheckRun();
    const int sum = Sum(addSub->doQuestionList()[2].question);

    ASSERT_TRUE(runner.Tap("AddSubResultItem2"));
    // Two too many, where the first wrong answer was one too many, so the check below can tell the
    // new answer from the old.
    PutOnAbacus(sum + 2); // Wrong again.
    ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    // Long enough for the pop-up and the check of a single row, about one second together.
    runner.RunFor(1.5F);
    EXPECT_EQ(addSub->doQuestionList()[2].answer, sum + 2);
    EXPECT_EQ(TextOf("AddSubResultTestResultText"), "Pass!(9/10)");

    // The row can be tapped again even though it has been retried once.
    ASSERT_TRUE(runner.Tap("AddSubResultItem2"));
    EXPECT_TRUE(addSub->isRetry());
    EXPECT_EQ(TextOf("AddSubQuestionNoText"), "Q3 / 10");
    PutOnAbacus(sum);
    ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    runner.RunFor(1.5F);
    EXPECT_EQ(addSub->doQuestionList()[2].answer, sum);
    EXPECT_EQ(Component<platform::Image>("AddSubResultItem2Check")->fillAmount(), 1.0F);
    EXPECT_EQ(TextOf("AddSubResultTestResultText"), "Pass!(9/10)"); // A retry leaves the score.
}

TEST_F(TestRunFlowTest, TheLastAnswerStopsTheClockSoNoTimeOutCanFollow) {
    ASSERT_TRUE(addSub->StartQuestion(10));
    WaitForFirstQuestion();
    AnswerAddSub(std::vector<bool>(10, false));
    const auto* timer = Component<Timer>("AddSubTimer");
    const float left = timer->GetDownTimerRemaining();
    runner.RunFor(1.0F);
    EXPECT_EQ(timer->GetDownTimerRemaining(), left);

    // Called directly, because the stopped clock would not bring it about. The loop below shows
    // that no given answer was replaced by -1.
    addSub->OnTimeout(); // A stray time-out once the test is over.
    EXPECT_FALSE(addSub->isTimeoutWait());
    EXPECT_NE(TextOf("AddSubAnswerText"), "Time is up!");
    for (const auto& asked : addSub->doQuestionList()) {
        EXPECT_EQ(asked.answer, Sum(asked.question));
    }
}

TEST_F(TestRunFlowTest, ADigitTestsClockStartsFromItsRecordsMinutes) {
    struct Case {
        int minutes;
        const char* shown;
    };
    // One value below ten and one above, since the minutes are shown with two digits.
    for (const Case c : {Case{5, "05"}, Case{12, "12"}}) {
        multi->QuestionList[9].time = c.minutes;
        div->QuestionList[9].time = c.minutes;
        ASSERT_TRUE(multi->StartQuestion(10, false));
        // Ends the count-down by hand, so no time has passed when the clock is read. After a frame
        // or more it could already show 04 instead of 05.
        multi->OnFinishedWaitReady();
        EXPECT_EQ(TextOf("MultiTimerMin"), std::string(c.shown));
        EXPECT_EQ(TextOf("MultiTimerSec"), "00");
        multi->CloseWindow();
        ASSERT_TRUE(div->StartQuestion(10, false));
        div->OnFinishedWaitReady();
        EXPECT_EQ(TextOf("DivTimerMin"), std::string(c.shown));
        EXPECT_EQ(TextOf("DivTimerSec"), "00");
        div->CloseWindow();
    }
}

TEST_F(TestRunFlowTest, TheKeypadIsBackAtZeroWhenTheClockStartsAfterEachAnswerAndAtARetry) {
    multi->QuestionList[9].qnum = 4; // Stated in the explanation; a multiplication test asks ten questions.
    ASSERT_TRUE(multi->StartQuestion(10, false));
    // Ten questions, not the 4 from the record.
    ASSERT_EQ(multi->doQuestionList().size(), 10U);
    auto* keypad = Component<InputAnswerPanel>("MultiInputAnswerPanel");
    keypad->OnClickButton(4); // Typed before the question shows.
    WaitForFirstQuestion();
    EXPECT_EQ(keypad->GetValue(), 0);

    Type("Multi", 56);
    // Key 9 empties the whole entry, unlike key 11, which deletes one digit.
    ASSERT_TRUE(runner.Tap("MultiKey9")); // Clear.
    runner.Step();
    EXPECT_EQ(TextOf("MultiAnswerText"), "0");
    ASSERT_TRUE(runner.Tap("MultiAnswerArea")); // 0: the first question is wrong.
    EXPECT_EQ(multi->nowQuestionIndex(), 1);
    for (std::size_t i = 1; i < 10; ++i) {
        const auto& q = multi->doQuestionList()[i].question;
        Type("Multi", q[0] * q[1]);
        ASSERT_TRUE(runner.Tap("MultiAnswerArea"));
        // Read straight after the tap: the next answer must not be appended to the one before.
        EXPECT_EQ(keypad->GetValue(), 0) << i;
    }
    WaitForCheckRun();
    keypad->OnClickButton(9);
    ASSERT_TRUE(runner.Tap("MultiResultItem0"));
    ASSERT_TRUE(multi->isRetry());
    EXPECT_EQ(keypad->GetValue(), 0);
    runner.Step();
    EXPECT_EQ(TextOf("MultiAnswerText"), "0");
}

TEST_F(TestRunFlowTest, AnswersAfterTheLastQuestionAndRetriesOutsideTheTestAreIgnored) {
    ASSERT_TRUE(addSub->StartQuestion(10));
    WaitForFirstQuestion();
    AnswerAddSub(std::vector<bool>(10, false));
    // A copy, so the loop at the end compares with the answers as they were before the stray
    // calls.
    const auto answers = addSub->doQuestionList();
    addSub->OnClickAnswerText(5);
    // The rows run from 0 to 9, so 10 and -1 are the nearest values outside them.
    addSub->StartRetryQuestion(10);
    addSub->StartRetryQuestion(-1);
    EXPECT_FALSE(addSub->isRetry());
    // One past the last question, which is where the index rests when the test is over.
    EXPECT_EQ(addSub->nowQuestionIndex(), 10);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(addSub->doQuestionList()[i].answer, answers[i].answer);
    }
}

TEST_F(TestRunFlowTest, AGradeNoQuestionsCanBeMadeForLeavesTheScreenAsItWas) {
    struct Case {
        const char* what;
        AddSubQuestions::QuestionList record;
    };
    // In the first case ten lines exceed the nine values from 1 to 9. The second asks for nine
    // lines, while the window has arrays for 8 and 10.
    const Case cases[] = {
        {"more lines than one-digit values", {1, 10, 10, 0, 0, 2, 10}},
        {"a line count without a layout", {2, 9, 10, 0, 0, 3, 10}},
        {"more minus lines than lines", {2, 8, 10, 5, 8, 3, 10}},
        {"no questions", {2, 8, 0, 0, 0, 3, 10}},
    };
    for (const Case& c : cases) {
        addSub->AddSubQuestionList[0] = c.record;
        // Emptied for each case, so the count after it belongs to this start alone: a refusal
        // writes exactly one line.
        services.log.lines.clear();
        EXPECT_FALSE(addSub->StartQuestion(1)) << c.what;
        EXPECT_EQ(services.log.lines.size(), 1U) << c.what;
        // The record has to be refused before the screen, the locks or the abacus are touched, or
        // a half-started test would be left behind.
        EXPECT_EQ(AlphaOf("AddSubQuestionsWindow"), 0.0F) << c.what;
        EXPECT_FALSE(soroban->isLockedDigit(12)) << c.what;
        EXPECT_FALSE(soroban->isGohasanPlaying()) << c.what;
    }
    // Grades the lists have no record for.
    multi->QuestionList.resize(3);
    EXPECT_FALSE(multi->StartQuestion(4, false));
    EXPECT_FALSE(addSub->StartQuestion(0));
    EXPECT_FALSE(div->StartQuestion(11, false));
    EXPECT_EQ(AlphaOf("MultiQuestionsWindow"), 0.0F);
    runner.Step();
}

TEST_F(TestRunFlowTest, TheAnswerAreaTakesNoTapWhileTheAbacusClears) {
    ASSERT_TRUE(addSub->StartQuestion(10));
    // Skips the count-down by hand, which is how a question can be on screen while the beads are
    // still being cleared.
    addSub->OnFinishedWaitReady(); // The question shows before the clearing is over.
    runner.Step();
    ASSERT_TRUE(soroban->isGohasanPlaying());
    ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    // Had the tap counted, the index would be 1.
    EXPECT_EQ(addSub->nowQuestionIndex(), 0);
    EXPECT_EQ(TextOf("AddSubAnswerText"), "0");
}

TEST_F(TestRunFlowTest, TheQuestionAreaMovesTheHighlightDownAndStopsOnTheLastLine) {
    ASSERT_TRUE(addSub->StartQuestion(10));
    WaitForFirstQuestion();
    const platform::Color yellow{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
    auto colourOf = [&](int line) {
        return Component<platform::Text>(("QuestionsLine8_" + std::to_string(line) + "Text").c_str())
            ->color();
    };
    EXPECT_EQ(colourOf(0), yellow);
    for (int tap = 0; tap < 9; ++tap) {
        ASSERT_TRUE(runner.Tap("AddSubQuestionArea"));
    }
    EXPECT_EQ(addSub->nowSelectedQuestionLine(), 7);
    EXPECT_EQ(colourOf(7), yellow);
    EXPECT_NE(colourOf(6), yellow);
    AnswerAddSub({false});
    EXPECT_EQ(colourOf(0), yellow); // The next question starts on its first line.
    EXPECT_NE(colourOf(7), yellow);
}

TEST_F(TestRunFlowTest, TheMainScreensButtonsAreLockedFromTheStartUntilTheTestScreenCloses) {
    // The test makes its own two buttons and hands them to the division window, so their state can
    // be read directly.
    auto& info = scene.CreateObject("InfoButton").AddComponent<platform::Button>();
    auto& setting = scene.CreateObject("SettingButton").AddComponent<platform::Button>();
    div->InfoButton = &info.gameObject();
    div->SettingButton = &setting.gameObject();
    ASSERT_TRUE(div->StartQuestion(10, false));
    EXPECT_FALSE(info.interactable);
    EXPECT_FALSE(setting.interactable);
    WaitForFirstQuestion();
    for (int i = 0; i < 10; ++i) {
        // A wrong answer moves on like a right one, so ten taps finish the test without any
        // typing.
        ASSERT_TRUE(runner.Tap("DivAnswerArea")); // 0 for every question.
    }
    WaitForCheckRun();
    // Still locked while the results are open; finishing the test is not enough to free the
    // buttons.
    EXPECT_FALSE(info.interactable);
    ASSERT_TRUE(runner.Tap("DivResultCloseButton"));
    // No frame is stepped in between, so the buttons must be free as soon as the close tap has
    // been handled.
    EXPECT_TRUE(info.interactable);
    EXPECT_TRUE(setting.interactable);
    EXPECT_EQ(AlphaOf("DivQuestionWindow"), 0.0F);
}

TEST_F(TestRunFlowTest, EveryButtonOfTheResultWindowAndTheAbacusStaysClearOfTheBanner) {
    auto* network = Component<platform::LocalAdNetwork>("AdNetwork");
    const auto banner = network->BannerPanel->GetComponent<platform::UIRect>()->GetWorldCorners();
    // Row 9 is the last of the ten in each result window and stands for the rest. The positions
    // can be compared although the windows are closed.
    for (const char* name :
         {"ResetSorobanButton", "AddSubResultCloseButton", "MultiResultCloseButton", "DivResultCloseButton",
          "AddSubResultItem9", "MultiResultItem9", "DivResultItem9"}) {
        const auto corners = Component<platform::UIRect>(name)->GetWorldCorners();
        // The button's lower edge against the banner's upper edge. They must not even touch, since
        // equal heights fail.
        EXPECT_GT(corners[0].y, banner[1].y) << name;
    }
}

using DebugAutoInputTest = testing_support::AppSceneFixture;

// Uses the plain fixture because TestRunFlowTest starts the app in its constructor, when it would
// be too late to set the flags.
TEST_F(DebugAutoInputTest, PutsEachAnswerOnTheAbacusOnlyWhenTheBuildAllowsIt) {
    struct Case {
        bool releaseBuild;
        bool autoInput;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        platform::Scene scene;
        // Several scenes are built in one test, so the static base path is reset before each.
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        // The flags are scene data, read when the components wake in the first frame.
        auto* flags = scene.Find("BuildTargetManager")->GetComponent<BuildTargetManager>();
        flags->ReleaseBuild = c.releaseBuild;
        flags->DebugAutoInputAnswer = c.autoInput;
        headless::HeadlessRunner runner(scene);
        runner.Step();
        scene.Find("SelectMenuWindow")->GetComponent<SelectMenuWindow>()->CloseWindow();
        auto* soroban = scene.Find("Soroban")->GetComponent<Soroban>();
        auto* multi = scene.Find("MultiQuestionsWindow")->GetComponent<MultiQuestionsWindow>();
        // Only the first case gives true: a release build overrules the automatic input.
        const bool expected = c.autoInput && !c.releaseBuild;

        ASSERT_TRUE(multi->StartQuestion(9, true));
        // A little longer than the count-down, so the automatic input has time to put the answer
        // on the rods.
        runner.RunFor(3.5F);
        // The second question shows that the input also works after an answer, and not just at the
        // start.
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& q = multi->doQuestionList()[i].question;
            EXPECT_EQ(soroban->GetValue(), expected ? q[0] * q[1] : 0) << c.releaseBuild << c.autoInput << i;
            ASSERT_TRUE(runner.Tap("MultiAnswerArea"));
            runner.RunFor(0.5F);
        }
        // Compares two truth values: the stored answer equals the product exactly when automatic
        // input was allowed. Otherwise the abacus stood at 0 and that was handed in.
        EXPECT_EQ(multi->doQuestionList()[0].answer ==
                      multi->doQuestionList()[0].question[0] * multi->doQuestionList()[0].question[1],
                  expected);
    }
}

} // namespace
