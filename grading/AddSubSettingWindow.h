#pragma once

#include "grading/SettingWindow.h"
#include "questions/AddSubQuestionsWindow.h"

#include <vector>

/// The add/subtract setting window: test kind 0, the one shown first. A grade needs `needdigits`
/// rods on the abacus panel.
class AddSubSettingWindow : public SettingWindow {
public:
    /// Holds the add/subtract test run.
    platform::GameObject* AddSubQuestionsWindow = nullptr;
    /// Holds the abacus panel, asked through IAbacusDisplay.
    platform::GameObject* SorobanAreaWindow = nullptr;
    /// Holds the warning's text label.
    platform::GameObject* AddSubWarningText = nullptr;

    AddSubSettingWindow() : SettingWindow(0) {}

protected:
    bool ShownAtStart() const override { return true; }
    void TakeQuestionList() override;
    void WriteExplain(int grade) override;
    int NeedDigits(int grade) const override;
    bool WarnsOfAutomaticInput() const override { return false; }
    bool StartQuestion(int grade) override;
    platform::GameObject* AbacusPanelObject() const override { return SorobanAreaWindow; }
    platform::GameObject* WarningTextObject() const override { return AddSubWarningText; }

private:
    const AddSubQuestions::QuestionList* Entry(int grade) const;

    std::vector<AddSubQuestions::QuestionList> _questionlist;
};
