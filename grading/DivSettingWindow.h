#pragma once

#include "grading/SettingWindow.h"
#include "questions/DivQuestionWindow.h"

#include <vector>

/// The division setting window: test kind 2, hidden at start. A grade needs `answerdigits` rods on
/// the abacus panel; its answers are always typed on the keypad, although the abacus warning speaks
/// of automatic input.
class DivSettingWindow : public SettingWindow {
public:
    /// Holds the DivQuestionWindow test run.
    platform::GameObject* QuestionsWindow = nullptr;
    /// Holds the abacus panel, asked through IAbacusDisplay.
    platform::GameObject* SorobanArea = nullptr;
    /// Holds the warning's text label.
    platform::GameObject* WarningText = nullptr;

    DivSettingWindow() : SettingWindow(2) {}

protected:
    bool ShownAtStart() const override { return false; }
    void TakeQuestionList() override;
    void WriteExplain(int grade) override;
    int NeedDigits(int grade) const override;
    bool WarnsOfAutomaticInput() const override { return true; }
    bool StartQuestion(int grade) override;
    platform::GameObject* AbacusPanelObject() const override { return SorobanArea; }
    platform::GameObject* WarningTextObject() const override { return WarningText; }

private:
    const DivQuestions::QuestionList* Entry(int grade) const;

    std::vector<DivQuestions::QuestionList> _questionlist;
};
