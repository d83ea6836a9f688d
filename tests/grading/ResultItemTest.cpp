/*
 * Checks the rows of the result table for the three kinds of question: the text they write, how
 * they judge an answer, the marks they grow and the taps they pass on. SetQuestion works out the
 * right answer, compares the given one with it and clears old marks; StartAnswerCheck then sets
 * the marks growing as frames go by. An answer of -1 means none was given and is judged wrong
 * whatever the question. Taps find a row by a name made from its index, such as Row1.
 */
#include "grading/ResultItem.h"

#include "grading/AddSubResultItem.h"
#include "grading/DivResultItem.h"
#include "grading/MultiResultItem.h"
#include "grading/ResultRows.h"
#include "support/SceneFixture.h"
#include "ui/BuildTargetManager.h"
#include "ui/LocalityController.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::FillOf;
using testing_support::MakeResultRow;
using testing_support::TextOf;

enum class Kind { AddSub, Multi, Div };

class ResultItemTest : public testing_support::SceneFixture {
protected:
    ResultItemTest() {
        scene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
        scene.CreateObject("LocalityController").AddComponent<LocalityController>();
    }

    // Each call makes a fresh row with the next index, so names stay apart and no marks are
    // carried over from an earlier case.
    ResultItem& Row(Kind kind) {
        const int index = rows++;
        switch (kind) {
        case Kind::AddSub:
            return MakeResultRow<AddSubResultItem>(scene, index);
        case Kind::Multi:
            return MakeResultRow<MultiResultItem>(scene, index);
        case Kind::Div:
            // Div leaves the switch so that the function ends in a return whatever the value of
            // kind.
            break;
        }
        return MakeResultRow<DivResultItem>(scene, index);
    }

    int rows = 0;
};

TEST_F(ResultItemTest, WritesTheQuestionAndJudgesTheAnswer) {
    struct Case {
        Kind kind;
        std::vector<int> question;
        int answer;
        const char* questionText;
        const char* answerText;
        bool correct;
        int correctAns;
    };
    // Lines of a sum are written with thousands separators and parted by CRLF. The operands of a
    // product or quotient have no separators, though the answer does: 1200×3＝ and 3,600. The
    // division -7 by 2 gives -3, not -4, since int division cuts towards zero.
    const std::vector<Case> cases = {
        {Kind::AddSub, {1200, -300, 45}, 945, "1,200\r\n-300\r\n45", "945", true, 945},
        {Kind::AddSub, {1234567, -2500}, 1232067, "1,234,567\r\n-2,500", "1,232,067", true, 1232067},
        {Kind::AddSub, {5, 7}, 13, "5\r\n7", "13", false, 12},
        {Kind::AddSub, {1200, -300, 45}, -1, "1,200\r\n-300\r\n45", "Time is up!", false, 945},
        // -1 is "no answer" even where it is the sum.
        {Kind::AddSub, {5, -6}, -1, "5\r\n-6", "Time is up!", false, -1},
        {Kind::Multi, {12, 34}, 408, "12×34＝", "408", true, 408},
        {Kind::Multi, {1200, 3}, 3600, "1200×3＝", "3,600", true, 3600},
        {Kind::Multi, {12, 34}, 407, "12×34＝", "407", false, 408},
        {Kind::Multi, {12, 34}, -1, "12×34＝", "Time is up!", false, 408},
        {Kind::Div, {84, 4}, 21, "84÷4＝", "21", true, 21},
        {Kind::Div, {-7, 2}, -3, "-7÷2＝", "-3", true, -3},
        {Kind::Div, {9876, 3}, 3292, "9876÷3＝", "3,292", true, 3292},
        {Kind::Div, {84, 4}, -1, "84÷4＝", "Time is up!", false, 21},
    };
    runner.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questionText);
        ResultItem& item = Row(c.kind);
        // No frame runs between making the row and this call, so SetQuestion must work on a row
        // that has not been stepped yet.
        EXPECT_EQ(item.SetQuestion(c.question, c.answer), c.correct);
        EXPECT_EQ(TextOf(item.QuestionText), c.questionText);
        EXPECT_EQ(TextOf(item.AnswerText), c.answerText);
        EXPECT_EQ(item.correctAns(), c.correctAns);
        EXPECT_EQ(item.answer(), c.answer);
    }
}

TEST_F(ResultItemTest, OperandsWithNoAnswerAnIntHoldsAreNeverCorrect) {
    struct Case {
        Kind kind;
        std::vector<int> question;
        int answer;
        const char* questionText;
    };
    // The answers are ones that a careless calculation could take for right: 65536 times 65536 is
    // 2 to the 32nd and wraps to 0 in 32 bits, and INT_MAX plus 1 wraps to INT_MIN. INT_MIN by -1
    // is one more than an int holds, and missing operands give no result at all.
    const std::vector<Case> cases = {
        {Kind::Div, {84, 0}, 0, "84÷0＝"},
        {Kind::Div, {INT_MIN, -1}, INT_MIN, "-2147483648÷-1＝"},
        {Kind::Div, {84}, 84, "84÷＝"},
        {Kind::Multi, {}, 0, "×＝"},
        {Kind::Multi, {65536, 65536}, 0, "65536×65536＝"},
        {Kind::AddSub, {INT_MAX, 1}, INT_MIN, "2,147,483,647\r\n1"},
    };
    runner.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questionText);
        ResultItem& item = Row(c.kind);
        EXPECT_FALSE(item.SetQuestion(c.question, c.answer));
        EXPECT_EQ(TextOf(item.QuestionText), c.questionText);
        item.StartAnswerCheck();
        EXPECT_TRUE(item.ngResultPlaying()) << "checked as a wrong answer";
    }
}

TEST_F(ResultItemTest, EachOutcomeGrowsItsOwnMarksOverHalfASecond) {
    struct Case {
        const char* name;
        int answer;
        float ok, batsu, line;
    };
    // A time-out gets the cross without the line, since there is no written answer to strike out.
    const Case cases[] = {
        {"correct", 408, 1.0F, 0.0F, 0.0F},
        {"wrong", 400, 0.0F, 1.0F, 1.0F},
        {"time-out", -1, 0.0F, 1.0F, 0.0F},
    };
    runner.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultItem& item = Row(Kind::Multi);
        runner.Step();
        item.SetQuestion({12, 34}, c.answer);
        item.StartAnswerCheck();
        EXPECT_TRUE(item.IsPlaying());

        // Two frames of 0.125 s are half of the half second, so each mark shown is half full.
        // 0.125 is exact in binary, so four frames add up to 0.5 without rounding and the marks
        // are whole on the fourth.
        runner.Step(2, 0.125F);
        EXPECT_TRUE(item.IsPlaying());
        EXPECT_NEAR(FillOf(item.CheckImage), c.ok * 0.5F, 1e-4F);
        EXPECT_NEAR(FillOf(item.BatsuImage), c.batsu * 0.5F, 1e-4F);
        EXPECT_NEAR(FillOf(item.NgLineImage), c.line * 0.5F, 1e-4F);

        runner.Step(2, 0.125F);
        EXPECT_FALSE(item.IsPlaying()) << "the frame the mark is whole ends it";
        EXPECT_FLOAT_EQ(FillOf(item.CheckImage), c.ok);
        EXPECT_FLOAT_EQ(FillOf(item.BatsuImage), c.batsu);
        EXPECT_FLOAT_EQ(FillOf(item.NgLineImage), c.line);
        // The fixture's language takes the check for a correct answer, so the circle stays empty
        // in each case.
        EXPECT_FLOAT_EQ(FillOf(item.MaruImage), 0.0F);

        item.SetQuestion({12, 34}, c.answer);
        EXPECT_FLOAT_EQ(FillOf(item.CheckImage), 0.0F) << "a new question clears the marks";
        EXPECT_FLOAT_EQ(FillOf(item.BatsuImage), 0.0F);
        EXPECT_FLOAT_EQ(FillOf(item.NgLineImage), 0.0F);
    }
}

TEST_F(ResultItemTest, TheCorrectMarkIsTheCircleInJapaneseAndTheCheckOtherwise) {
    // Korean stands for the languages that have no rule of their own and get the check.
    const std::pair<platform::SystemLanguage, bool> cases[] = {{platform::SystemLanguage::Japanese, true},
                                                               {platform::SystemLanguage::English, false},
                                                               {platform::SystemLanguage::Korean, false}};
    for (const auto& [language, circle] : cases) {
        platform::FakeServices fakes;
        // The language has to be set before the scene starts, as the row has chosen its mark once
        // Start returns.
        fakes.device.language = language;
        platform::Scene caseScene;
        caseScene.CreateObject("LocalityController").AddComponent<LocalityController>();
        auto& item = MakeResultRow<AddSubResultItem>(caseScene, 0);
        caseScene.Start();
        EXPECT_EQ(item.OkImage, circle ? item.MaruImage : item.CheckImage);
    }
}

TEST_F(ResultItemTest, ATimedOutAnswerSaysSoInTheAppsLanguage) {
    const std::pair<platform::SystemLanguage, const char*> cases[] = {
        {platform::SystemLanguage::Japanese, "時間切れ"}, {platform::SystemLanguage::English, "Time is up!"}};
    for (const auto& [language, text] : cases) {
        platform::FakeServices fakes;
        fakes.device.language = language;
        platform::Scene caseScene;
        caseScene.CreateObject("LocalityController").AddComponent<LocalityController>();
        auto& item = MakeResultRow<MultiResultItem>(caseScene, 0);
        caseScene.Start();
        EXPECT_FALSE(item.SetQuestion({12, 34}, -1));
        EXPECT_EQ(TextOf(item.AnswerText), text);
    }
}

TEST_F(ResultItemTest, ATapRaisesTheRowIndexOnlyWhileRetryIsEnabled) {
    ResultItem& first = Row(Kind::AddSub);
    ResultItem& second = Row(Kind::AddSub);
    std::vector<int> taps;
    // Both rows write to one list, so the index tells which row raised the event.
    first.onClickQuestionResultItemEvent().AddListener([&](int index) { taps.push_back(index); });
    second.onClickQuestionResultItemEvent().AddListener([&](int index) { taps.push_back(index); });
    runner.Step();
    first.SetQuestion({1, 2}, 4);
    second.SetQuestion({1, 2}, 4);

    // Tap reports that it hit something, not that the row acted on it.
    ASSERT_TRUE(runner.Tap("Row1"));
    EXPECT_TRUE(taps.empty());

    second.SetRetryEnable(true);
    // The marks are still growing at the next tap, and it counts all the same: the row does not
    // hold taps back during its check, so that is left to the window. Row0 never had its retry
    // enabled and adds nothing, which leaves two entries of 1.
    second.StartAnswerCheck();
    ASSERT_TRUE(runner.Tap("Row1"));
    runner.RunFor(1.0F);
    ASSERT_TRUE(runner.Tap("Row1Question")) << "a tap over a label reaches its row";
    ASSERT_TRUE(runner.Tap("Row0"));
    EXPECT_EQ(taps, (std::vector<int>{1, 1}));
}

TEST_F(ResultItemTest, SetColorPaintsTheFourMarksAndNotTheTexts) {
    ResultItem& item = Row(Kind::Div);
    const platform::Color before = item.QuestionText->GetComponent<platform::Text>()->color();
    const platform::Color cyan{0.0F, 1.0F, 1.0F, 1.0F};
    item.SetColor(cyan);
    // Marks that the current language or outcome does not show must take the colour too.
    for (const platform::GameObject* mark :
         {item.MaruImage, item.BatsuImage, item.CheckImage, item.NgLineImage}) {
        EXPECT_EQ(mark->GetComponent<platform::Image>()->color(), cyan);
    }
    EXPECT_EQ(item.QuestionText->GetComponent<platform::Text>()->color(), before);
    EXPECT_EQ(item.AnswerText->GetComponent<platform::Text>()->color(), before);
}

} // namespace
