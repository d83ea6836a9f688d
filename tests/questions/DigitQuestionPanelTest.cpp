/*
 * Puts questions such as 46×7＝ on a row of text cells and checks what the cells then show, how
 * wide they are and where they stand. The fixture builds a panel with its layout components and
 * cells, index 0 being the rightmost. Each test sets a question and reads the cells back at once,
 * with no scene step between, so text, visibility and layout must all be settled when the call
 * returns. The cells keep their state from one question to the next, which is why several tests
 * set a second question on the same panel.
 */
#include "questions/DigitQuestionPanel.h"

#include "platform/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

namespace {

constexpr float CELL_WIDTH = 40.0F;
// More than any question here needs: the longest, 123,456÷1,234＝, takes 12 cells because a comma
// shares the cell of the digit after it. Some cells are therefore left over to be hidden.
constexpr int CELLS = 14;

class DigitQuestionPanelTest : public ::testing::Test {
protected:
    DigitQuestionPanelTest() {
        auto& object = scene.CreateObject("QuestionPanel");
        rect = &object.AddComponent<platform::UIRect>();
        rect->SetSize({1000.0F, 60.0F});
        // Places the first child at the right end, so a cell's index counts from the right.
        // Reading and the position checks depend on this.
        object.AddComponent<platform::HorizontalLayoutGroup>().reverseArrangement = true;
        object.AddComponent<platform::ContentSizeFitter>();
        panel = &object.AddComponent<DigitQuestionPanel>();
        for (int i = 0; i < CELLS; ++i) {
            auto& cell = scene.CreateObject("Digit", &object);
            cell.AddComponent<platform::UIRect>().SetSize({CELL_WIDTH, 60.0F});
            // A placeholder no question contains: a cell that is shown without being written turns
            // up in Reading as "?".
            cell.AddComponent<platform::Text>().SetText("?");
            // Same order as the children, so that the index in the list and the place in the
            // layout agree.
            panel->Digittext.push_back(&cell);
        }
        scene.Start();
    }

    /// The active cells read from left to right, that is from the highest index down.
    std::string Reading() const {
        // Hidden cells are skipped, so text left in them from an earlier question does not count.
        std::string reading;
        for (int i = CELLS - 1; i >= 0; --i) {
            const platform::GameObject& cell = *panel->Digittext[static_cast<std::size_t>(i)];
            if (cell.activeSelf()) {
                reading += cell.GetComponent<platform::Text>()->text();
            }
        }
        return reading;
    }
    int ActiveCells() const {
        return static_cast<int>(
            std::count_if(panel->Digittext.begin(), panel->Digittext.end(),
                          [](const platform::GameObject* cell) { return cell->activeSelf(); }));
    }
    const std::string& CellText(int i) const {
        return panel->Digittext[static_cast<std::size_t>(i)]->GetComponent<platform::Text>()->text();
    }
    float CellX(int i) const {
        return panel->Digittext[static_cast<std::size_t>(i)]->transform().localPosition().x;
    }

    platform::Scene scene;
    platform::UIRect* rect = nullptr;
    DigitQuestionPanel* panel = nullptr;
};

TEST_F(DigitQuestionPanelTest, FortySixTimesSevenFillsFiveCellsFromTheRight) {
    panel->SetMulQuestion(46, 7);
    EXPECT_EQ(ActiveCells(), 5);
    // Listed by cell index, so the question stands here from right to left.
    const char* expected[] = {"＝", "7", "×", "6", "4"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CellText(i), expected[i]) << i;
    }
    EXPECT_EQ(Reading(), "46×7＝");
}

TEST_F(DigitQuestionPanelTest, CommasSitBeforeTheHundredsDigitOfEachThousandsGroup) {
    struct Case {
        int val1, val2;
        bool division;
        const char* reading;
    };
    // The numbers run from one digit to seven, on both sides of the operator. One panel serves all
    // cases, so the last one, with 11 cells, must also hide a cell that the 12 of the case before
    // it used.
    const Case cases[] = {
        {123, 45, false, "123×45＝"},           {1234, 5, true, "1,234÷5＝"},
        {12345, 678, false, "12,345×678＝"},    {123456, 1234, true, "123,456÷1,234＝"},
        {1234567, 89, false, "1,234,567×89＝"},
    };
    for (const Case& c : cases) {
        if (c.division) {
            panel->SetDivQuestion(c.val1, c.val2);
        } else {
            panel->SetMulQuestion(c.val1, c.val2);
        }
        EXPECT_EQ(Reading(), c.reading);
    }
    panel->SetDivQuestion(1234, 5);
    // From the right the cells are ＝ 5 ÷ 4 3 ,2 1, which puts the hundreds digit at index 5.
    EXPECT_EQ(CellText(5), ",2") << "the comma goes with the digit after it";
}

TEST_F(DigitQuestionPanelTest, LeftoverCellsAreHiddenAndThePanelFitsTheCellsInUse) {
    panel->SetMulQuestion(12345, 6789);
    EXPECT_EQ(ActiveCells(), 11);
    EXPECT_FLOAT_EQ(rect->size().x, 11 * CELL_WIDTH);
    // Goes from 11 cells to 5 on the same panel: six cells must disappear and the width must
    // shrink from 440 to 200.
    panel->SetDivQuestion(84, 7);
    EXPECT_EQ(ActiveCells(), 5);
    EXPECT_EQ(Reading(), "84÷7＝");
    EXPECT_FLOAT_EQ(rect->size().x, 5 * CELL_WIDTH);
    // Laid out in the same call: "＝" rightmost, the first number's leading digit leftmost.
    EXPECT_FLOAT_EQ(CellX(0), 2.5F * CELL_WIDTH - CELL_WIDTH / 2);
    // Five cells of 40 make a panel 200 wide, from -100 to 100 around its centre. The centres of
    // the outer cells lie half a cell inside that, at 80 and -80.
    EXPECT_FLOAT_EQ(CellX(4), -2.5F * CELL_WIDTH + CELL_WIDTH / 2);
}

TEST_F(DigitQuestionPanelTest, GivenWidthsTheNumbersStandCloseAndTheSignsApart) {
    // Set after the scene has started, so the panel has to use the values it finds when a question
    // is set. The cell ",2" takes digit and comma width together, 30 + 10 = 40.
    panel->DigitWidth = 30.0F;
    panel->CommaWidth = 10.0F;
    panel->SignWidth = 80.0F;
    panel->SetDivQuestion(1234, 56);
    EXPECT_EQ(Reading(), "1,234÷56＝");
    // Cells from the right: ＝ 6 5 ÷ 4 3 ,2 1.
    const float widths[] = {80.0F, 30.0F, 30.0F, 80.0F, 30.0F, 30.0F, 40.0F, 30.0F};
    float total = 0.0F;
    for (int i = 0; i < 8; ++i) {
        const auto* cell = panel->Digittext[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(cell->GetComponent<platform::UIRect>()->size().x, widths[i]) << CellText(i);
        // Works because 80 is the width of the signs alone in this table; changing SignWidth means
        // changing this number too.
        const bool sign = widths[i] == 80.0F;
        EXPECT_EQ(cell->GetComponent<platform::Text>()->alignment(),
                  sign ? platform::TextAlignment::Center : platform::TextAlignment::Right)
            << CellText(i);
        total += widths[i];
    }
    EXPECT_FLOAT_EQ(rect->size().x, total) << "the panel fits the cells as sized";
    // A cell that held the operator and now holds a digit narrows again.
    panel->SetMulQuestion(12, 345);
    // 12×345＝ reads ＝ 5 4 3 × 2 1 from the right, so index 3, which held ÷ before, now holds a
    // digit.
    EXPECT_EQ(CellText(3), "3");
    EXPECT_FLOAT_EQ(panel->Digittext[3]->GetComponent<platform::UIRect>()->size().x, 30.0F);
}

TEST_F(DigitQuestionPanelTest, TooFewCellsShowWhatFitsWithoutFailing) {
    // The question needs five cells. Filling starts at the right, so the leading 4 is what finds
    // no place.
    panel->Digittext.resize(4);
    panel->SetMulQuestion(46, 7);
    EXPECT_EQ(ActiveCells(), 4);
    EXPECT_EQ(CellText(3), "6");
}

TEST_F(DigitQuestionPanelTest, InitMulQuestionChangesNothing) {
    panel->SetMulQuestion(46, 7);
    // Different numbers from those on show, so that any writing to the cells would alter the
    // reading.
    panel->InitMulQuestion(123, 45);
    EXPECT_EQ(Reading(), "46×7＝");
}

} // namespace
