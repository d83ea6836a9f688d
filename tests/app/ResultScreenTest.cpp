/*
 * Takes real tests on the abacus and inspects the result windows they lead to: the size of the
 * digits, the marks and strikes, the close button, the celebration of a passed grade and the rows
 * that ran out of time. TakeAddSub returns while the rows are still being checked, so a test can
 * look at that stage at once or wait about 6 s more for its end. Closing the results brings the
 * menu back, and a test that wants a second run must close it again first.
 */
#include "abacus/Soroban.h"
#include "grading/GradeData.h"
#include "grading/PassCelebration.h"
#include "grading/TextEms.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "questions/Timer.h"
#include "storage/SelectMenuWindow.h"
#include "tests/app/AppSceneFixture.h"

#include <numeric>
#include <string>

namespace {

using AddSubQuestions::AddSubQuestionsWindow;
using MultiQuestions::MultiQuestionsWindow;

/// The result windows of the app scene, reached by taking tests as a finger would.
class ResultScreenTest : public testing_support::AppSceneFixture {
protected:
    // The menu is closed because the tests start their runs through StartQuestion and not from its
    // buttons.
    ResultScreenTest() {
        StartApp(scene);
        scene.Find("SelectMenuWindow")->GetComponent<SelectMenuWindow>()->CloseWindow();
        soroban = scene.Find("Soroban")->GetComponent<Soroban>();
    }

    template <typename T> T& Component(const std::string& name) const {
        platform::GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    std::string TextOf(const std::string& name) const { return Component<platform::Text>(name).text(); }

    /// Takes an add/subtract test of `grade`, answering wrong the questions whose bit is set in
    /// `wrong`, and lets the result window open.
    void TakeAddSub(int grade, int wrong) {
        auto& run = Component<AddSubQuestionsWindow>("AddSubQuestionsWindow");
        ASSERT_TRUE(run.StartQuestion(grade));
        // Lets the count-down pass, so that the questions are ready to be answered.
        runner.RunFor(3.1F);
        for (std::size_t i = 0; i < run.doQuestionList().size(); ++i) {
            const auto& lines = run.doQuestionList()[i].question;
            const int sum = std::accumulate(lines.begin(), lines.end(), 0);
            // With `wrong` at 1 << 2 only question index 2 gets a sum that is 10 too high. The
            // value is added to the abacus, so each question relies on finding it cleared after
            // the one before.
            soroban->AddValue((wrong & (1 << i)) != 0 ? sum + 10 : sum, 0.0F);
            // Gives the beads time to settle before the answer is handed in.
            runner.Step(60);
            ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
            runner.Step(3);
        }
        // Long enough for the window to open, but short of the end of the row check; callers that
        // need the final state wait on.
        runner.RunFor(0.8F);
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    Soroban* soroban = nullptr;
};

TEST_F(ResultScreenTest, RowsAreNumberedFromOneToTen) {
    for (const char* prefix : {"AddSub", "Multi", "Div"}) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(TextOf(prefix + std::string("ResultItem") + std::to_string(i) + "Number"),
                      std::to_string(i + 1));
        }
    }
}

TEST_F(ResultScreenTest, GradeTenDigitsAreLargeAndStillFitTheirColumn) {
    TakeAddSub(10, 0);
    // The columns were written at 22 before they were sized for the test's widest line.
    constexpr float EARLIER_FONT = 22.0F;
    // Each text must fit its rectangle both ways: font size times the number of lines within the
    // height, and font size times the widest line in ems within the width. The lower bound of 1.5
    // times 22 is 33.
    for (int i = 0; i < 10; ++i) {
        const std::string name = "AddSubResultItem" + std::to_string(i) + "Question";
        const auto& question = Component<platform::Text>(name);
        const auto& rect = Component<platform::UIRect>(name);
        EXPECT_GE(question.fontSize(), 1.5F * EARLIER_FONT) << name;
        EXPECT_LE(question.fontSize() * static_cast<float>(TextEms::LineCount(question.text())),
                  rect.size().y);
        EXPECT_LE(question.fontSize() * TextEms::OfWidestLine(question.text()), rect.size().x);
    }
    // Grade 1's eight-digit lines get a smaller size, still inside the same column.
    const float gradeTen = Component<platform::Text>("AddSubResultItem0Question").fontSize();
    // The close button works only after the rows have been checked, so tapping earlier would not
    // close the window.
    runner.RunFor(6.0F);
    ASSERT_TRUE(runner.Tap("AddSubResultCloseButton"));
    runner.RunFor(1.0F);
    // Closing the results reopened the menu; this brings back the state the fixture starts from.
    Component<SelectMenuWindow>("SelectMenuWindow").CloseWindow();
    TakeAddSub(1, 0);
    const auto& wide = Component<platform::Text>("AddSubResultItem0Question");
    EXPECT_LT(wide.fontSize(), gradeTen);
    EXPECT_LE(wide.fontSize() * TextEms::OfWidestLine(wide.text()),
              Component<platform::UIRect>("AddSubResultItem0Question").size().x);
}

TEST_F(ResultScreenTest, AWrongAnswerIsStruckThroughItsMiddleFromEdgeToEdge) {
    // Bit 2 makes the third question wrong, which is row Item2 because the names count from 0.
    TakeAddSub(10, 1 << 2);
    runner.RunFor(6.0F);
    const platform::GameObject& answer = *scene.Find("AddSubResultItem2Answer");
    const platform::GameObject& strike = *scene.Find("AddSubResultItem2NgLine");
    const auto& text = *answer.GetComponent<platform::Text>();
    // The position is the middle of the rectangle, so half the width more is its right edge. The
    // answer is taken as set against that edge, and its left end follows from the text's width:
    // 1.5 ems at size 40 would reach 60 units to the left.
    const float answerRight =
        answer.transform().localPosition().x + answer.GetComponent<platform::UIRect>()->size().x / 2;
    const float answerLeft = answerRight - TextEms::OfLine(text.text()) * text.fontSize();
    const float strikeWidth = strike.GetComponent<platform::UIRect>()->size().x;
    const float strikeLeft = strike.transform().localPosition().x - strikeWidth / 2;
    const float strikeRight = strikeLeft + strikeWidth;

    // Local positions are comparable here only while the strike and the answer hang under the same
    // parent.
    EXPECT_FLOAT_EQ(strike.transform().localPosition().y, answer.transform().localPosition().y);
    EXPECT_LE(strikeLeft, answerLeft);
    EXPECT_GE(strikeRight, answerRight);
    EXPECT_LE(strikeWidth, (answerRight - answerLeft) * 1.5F)
        << "no longer than the answer, give or take its ends";
    EXPECT_LT(strike.GetComponent<platform::UIRect>()->size().y, text.fontSize() / 4.0F)
        << "a line, not a bar";
}

TEST_F(ResultScreenTest, MarksAreAShadeUnderTheQuestionsDigits) {
    for (const char* row : {"AddSubResultItem0", "MultiResultItem0", "DivResultItem0"}) {
        SCOPED_TRACE(row);
        const platform::Transform& parent = scene.Find(row)->transform();
        // Siblings are drawn in child order, so a lower index lies underneath. Both start at -1,
        // which the asserts below catch when a name is not found.
        int question = -1;
        int firstMark = -1;
        for (int i = 0; i < parent.childCount(); ++i) {
            const std::string& name = parent.GetChild(i)->gameObject().name();
            if (name == std::string(row) + "Question") {
                question = i;
            }
            if (firstMark < 0 &&
                (name.ends_with("Maru") || name.ends_with("Check") || name.ends_with("Batsu"))) {
                firstMark = i;
            }
        }
        ASSERT_GE(question, 0);
        ASSERT_GE(firstMark, 0);
        EXPECT_LT(firstMark, question) << "drawn before the digits, so under them";
        // A mark below full alpha stays fainter than the digits drawn over it.
        for (const char* mark : {"Maru", "Check", "Batsu"}) {
            EXPECT_LT(Component<platform::UIGroup>(row + std::string(mark)).alpha(), 1.0F) << mark;
        }
    }
}

TEST_F(ResultScreenTest, TheCloseButtonLooksDisabledWhileTheRowsAreChecked) {
    TakeAddSub(10, 0);
    // A reference to the live component, so the second check below reads its state after the wait.
    const auto& group = Component<platform::UIGroup>("AddSubResultCloseButton");
    EXPECT_FALSE(Component<platform::Button>("AddSubResultCloseButton").interactable);
    EXPECT_LT(group.alpha(), 1.0F);
    runner.RunFor(6.0F);
    EXPECT_TRUE(Component<platform::Button>("AddSubResultCloseButton").interactable);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0F);
}

TEST_F(ResultScreenTest, AGradePassedIsCelebratedThenTheMenuGivesTheNewGrade) {
    auto& records = Component<GradeData>("GradeData");
    // Two stars are already there, and the faultless test adds the third, which passes the grade.
    records.AddGradeStar(0, 10);
    records.AddGradeStar(0, 10);
    const auto& banner = *scene.Find("AddSubResultPassedBanner");
    TakeAddSub(10, 0);
    EXPECT_FLOAT_EQ(platform::UIGroup::EffectiveAlpha(banner), 0.0F) << "not while the rows are checked";
    runner.RunFor(6.0F);
    EXPECT_GT(platform::UIGroup::EffectiveAlpha(banner), 0.9F);
    EXPECT_EQ(TextOf("AddSubResultPassedText"), "You passed the 10th Grade!");
    // The last sound played is compared, so a sound added after the stars would have to change
    // this line.
    EXPECT_EQ(services.audio.played.back(), 6) << "the last star's pop";

    // The banner must vanish with the window and not linger over the menu, which by then shows the
    // new grade.
    ASSERT_TRUE(runner.Tap("AddSubResultCloseButton"));
    runner.RunFor(1.0F);
    EXPECT_FLOAT_EQ(platform::UIGroup::EffectiveAlpha(banner), 0.0F);
    EXPECT_EQ(TextOf("AddSubGradeText"), "You are the 10th Grade");
    EXPECT_TRUE(scene.Find("AddSub10GradePassed")->activeSelf());
}

TEST_F(ResultScreenTest, ARetryTakenDuringTheCelebrationEndsIt) {
    auto& records = Component<GradeData>("GradeData");
    records.AddGradeStar(0, 10);
    records.AddGradeStar(0, 10);
    // One wrong answer in ten still earns the star that passes the grade, and it leaves row 4 open
    // to a retry.
    TakeAddSub(10, 1 << 4);
    // The tap has to fall while the banner plays: 0.8 s in TakeAddSub and 5.8 s here make 6.6 s
    // after the last answer. A change to the length of the row check or of the celebration may
    // need another wait.
    runner.RunFor(5.8F);
    const auto& celebration = Component<PassCelebration>("AddSubResultPassedBanner");
    ASSERT_TRUE(celebration.isPlaying());
    ASSERT_TRUE(runner.Tap("AddSubResultItem4"));
    runner.RunFor(1.0F);
    EXPECT_FALSE(celebration.isPlaying());
    EXPECT_FLOAT_EQ(platform::UIGroup::EffectiveAlpha(celebration.gameObject()), 0.0F);
}

TEST_F(ResultScreenTest, ATimedOutRowSaysSoInFullBesideItsCross) {
    auto& run = Component<MultiQuestionsWindow>("MultiQuestionsWindow");
    ASSERT_TRUE(run.StartQuestion(1, false));
    runner.RunFor(3.1F);
    // The clock counts in milliseconds, so it runs out after 50 ms, before any answer is given,
    // and all ten rows are timed out.
    Component<Timer>("MultiTimer").SetCountDownTimer(50.0F);
    runner.RunFor(2.5F + 6.5F); // the time-out's pause, then the window opens and marks every row
    for (int i = 0; i < 10; ++i) {
        const std::string row = "MultiResultItem" + std::to_string(i);
        const auto& answer = Component<platform::Text>(row + "Answer");
        ASSERT_EQ(answer.text(), "Time is up!") << row;
        const auto& answerRect = Component<platform::UIRect>(row + "Answer");
        EXPECT_LE(TextEms::OfLine(answer.text()) * answer.fontSize(), answerRect.size().x) << row;
        // World corners put the answer and the cross in the same coordinates. Corner 0 is the
        // lower left and corner 2 the upper right, so the cross's right edge is compared with the
        // answer's left.
        const auto answerCorners = answerRect.GetWorldCorners();
        const auto crossCorners = Component<platform::UIRect>(row + "Batsu").GetWorldCorners();
        EXPECT_LT(crossCorners[2].x, answerCorners[0].x) << row << ": the cross keeps left of the answer";
    }
}

} // namespace
