/*
 * Pins the exact wording of the grade captions, test descriptions and warnings in Japanese and
 * English. Most tests call static functions that build a string from a language flag and numbers,
 * or from a separate function per language. The last one goes through label components in a scene,
 * which choose the language themselves and write the result to the Text on their own object.
 */
#include "grading/GradeExplainText.h"
#include "grading/GradeText.h"
#include "grading/SettingWindow.h"
#include "platform/ui/Text.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "support/SceneFixture.h"
#include "ui/LocalityController.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(GradeTexts, EnglishOrdinals) {
    struct Case {
        int grade;
        const char* ordinal;
    };
    // 11 is the exception to the rule of the last digit: it takes "th" although it ends in 1.
    for (const Case c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{10, "10th"},
                         Case{11, "11th"}}) {
        EXPECT_EQ(SettingWindow::getGradeTextE(c.grade), c.ordinal);
    }
}

TEST(GradeTexts, CurrentGradeCaptionInBothLanguages) {
    struct Case {
        int grade;
        const char* japanese;
        const char* english;
    };
    // Grades run from 10 to 1, so 11, one step before the first, stands for having no grade.
    const Case cases[] = {
        {11, "あなたは級未取得です", "You have no grade yet"},
        {10, "あなたは 10級です", "You are the 10th Grade"},
        {5, "あなたは 5級です", "You are the 5th Grade"},
        {3, "あなたは 3級です", "You are the 3rd Grade"},
        {2, "あなたは 2級です", "You are the 2nd Grade"},
        {1, "あなたは 1級です", "You are the 1st Grade"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GradeText::_setGradeText(c.grade), c.japanese) << c.grade;
        EXPECT_EQ(GradeText::_setGradeTextE(c.grade), c.english) << c.grade;
    }
}

TEST(GradeTexts, DescriptionsKeepTheirSpacing) {
    // The numbers are digits, lines, questions and minutes. The blanks are part of the expected
    // text and differ by kind: the Japanese addition text has two between the minutes and their
    // unit, while the multiplication and division texts have three before the minutes and one
    // after.
    EXPECT_EQ(GradeExplainText::AddSubText(true, 3, 10, 10, 10), "3桁 10行 × 10問 10  分");
    EXPECT_EQ(GradeExplainText::AddSubText(false, 3, 10, 10, 10),
              "3 Digits  10 Lines ×  10 Questions  in  10 min");
    // A single digit drops the plural: "1 Digit" against "3 Digits".
    EXPECT_EQ(GradeExplainText::AddSubText(false, 1, 8, 10, 10), "1 Digit  8 Lines ×  10 Questions  in  10 min");
    EXPECT_EQ(GradeExplainText::AddSubText(true, 1, 8, 10, 10), "1桁 8行 × 10問 10  分");
    EXPECT_EQ(GradeExplainText::MultiText(true, 7, 10, 8), "答えの桁数7桁 × 10問   8 分");
    // Here the first number is the length of the answer; for division below it is the longest
    // dividend.
    EXPECT_EQ(GradeExplainText::MultiText(false, 7, 10, 8),
              "The answer is 7 digits × 10 Questions  in  8 min");
    // A division test always has ten questions.
    EXPECT_EQ(GradeExplainText::DivText(true, 6, 5), "割られる数が最大6桁 × 10問   5 分");
    EXPECT_EQ(GradeExplainText::DivText(false, 6, 5),
              "The dividend is MAX 6 digits × 10 Questions  in  5 min");
}

TEST(GradeTexts, WarningsBreakTheirLinesWithCarriageReturnAndLineFeed) {
    // The first flag picks Japanese, the second adds the sentence part about automatic input, and
    // the number is the count of digits to show. In English the number joins the word without a
    // blank, as in "9digits".
    EXPECT_EQ(SettingWindow::AbacusWarningText(true, false, 9),
              "一の位から9桁表示されるよう\r\nそろばんの位置を調整してください。");
    EXPECT_EQ(SettingWindow::AbacusWarningText(false, false, 9),
              "Adjust the position of the abacus so that\r\n9digits are displayed from the ones place.");
    EXPECT_EQ(SettingWindow::AbacusWarningText(true, true, 7),
              "そろばんからの自動入力を使用する場合は\r\n一の位から7桁表示されるよう\r\nそろばんの位置を調整"
              "してください。");
    EXPECT_EQ(SettingWindow::AbacusWarningText(false, true, 7),
              "When using automatic input from the abacus,\r\nadjust the position of the abacus so "
              "that\r\n7digits are displayed from the ones place.");
    // The grade needed first is the one numbered one higher: 5 for 4, 4 for 3 and 2 for 1. The
    // opening sentence names the 4th grade whichever grade is asked for, and English breaks the
    // rest into one line more than Japanese.
    EXPECT_EQ(SettingWindow::LowGradeWarningText(true, 4),
              "4級以上は飛び級することはできません。\r\n4級を受けるためには5級の合格が必要です。");
    EXPECT_EQ(SettingWindow::LowGradeWarningText(false, 4),
              "4th Grade and above cannot be skipped.\r\nTo take the 4th grade,\r\nyou need to pass the 5th "
              "grade.");
    EXPECT_EQ(SettingWindow::LowGradeWarningText(false, 3),
              "4th Grade and above cannot be skipped.\r\nTo take the 3rd grade,\r\nyou need to pass the 4th "
              "grade.");
    EXPECT_EQ(SettingWindow::LowGradeWarningText(false, 1),
              "4th Grade and above cannot be skipped.\r\nTo take the 1st grade,\r\nyou need to pass the 2nd "
              "grade.");
}

/// The label components read the language when they write, from the scene's "LocalityController".
class GradeTextLabelsTest : public testing_support::SceneFixture {
protected:
    // Puts a Text on the object before the label, because the label writes its caption there.
    template <typename T> T& Label(const std::string& name) {
        platform::GameObject& object = scene.CreateObject(name);
        object.AddComponent<platform::Text>();
        return object.AddComponent<T>();
    }
    // Finds the Text beside the label without checking for null, so it suits only objects made by
    // Label.
    static const std::string& TextOf(const platform::Component& label) {
        return label.gameObject().GetComponent<platform::Text>()->text();
    }
};

TEST_F(GradeTextLabelsTest, WriteInTheLanguageOfTheMomentAndEnglishWithoutAController) {
    auto& caption = Label<GradeText>("GradeText");
    auto& explain = Label<GradeExplainText>("GradeExplainText");
    // No controller exists yet, so both labels fall back to English.
    caption.SetGradeText(5);
    // The answer's 3 digits don't appear in the text: only the dividend's length and the time do.
    explain.SetDivText({.divideddigits = 4, .answerdigits = 3, .time = 5});
    EXPECT_EQ(TextOf(caption), "You are the 5th Grade");
    EXPECT_EQ(TextOf(explain), "The dividend is MAX 4 digits × 10 Questions  in  5 min");

    // The controller arrives after the labels have already written once, so they must look it up
    // anew at each write. A label that kept its first finding would stay English.
    auto& locality = scene.CreateObject("LocalityController").AddComponent<LocalityController>();
    locality.IsJapanese = true;
    // The language is set before these calls because a label takes it up when it next writes. The
    // same two labels now change to Japanese, with grade 11 giving the caption for no grade.
    caption.SetGradeText(11);
    explain.SetText({.digits = 1, .line = 8, .qnum = 10, .time = 10});
    EXPECT_EQ(TextOf(caption), "あなたは級未取得です");
    EXPECT_EQ(TextOf(explain), "1桁 8行 × 10問 10  分");
    // The explanation label serves all three kinds of test, and each call replaces the text of the
    // one before.
    explain.SetMultiText({.answerdigits = 3, .qnum = 10, .time = 5});
    EXPECT_EQ(TextOf(explain), "答えの桁数3桁 × 10問   5 分");
}

} // namespace
