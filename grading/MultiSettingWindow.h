#pragma once

#include "grading/SettingWindow.h"
#include "questions/MultiQuestionsWindow.h"

#include <vector>

/// The multiplication setting window: test kind 1, hidden at start. A grade needs `answerdigits`
/// rods on the abacus panel; the automatic-input switch chooses between the abacus and the keypad.
class MultiSettingWindow : public SettingWindow {
public:
    /// Holds the MultiQuestionsWindow test run.
    platform::GameObject* QuestionsWindow = nullptr;
    /// Holds the abacus panel, asked through IAbacusDisplay.
    platform::GameObject* SorobanArea = nullptr;
    /// Holds the warning's text label.
    platform::GameObject* WarningText = nullptr;
    /// Holds the automatic-input on/off switch: on reads the answers from the abacus.
    platform::GameObject* AutoInputSwitch = nullptr;

    MultiSettingWindow() : SettingWindow(1) {}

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
    /// The switch's current on state; off (the keypad) when the scene gives no switch.
    bool IsAutoInputOn() const;
    const MultiQuestions::QuestionList* Entry(int grade) const;

    std::vector<MultiQuestions::QuestionList> _questionlist;
};
