#pragma once

#include "grading/DigitSettingWindow.h"
#include "questions/MultiQuestionsWindow.h"

/// The multiplication setting window: test kind 1, hidden at start. A grade needs `answerdigits`
/// rods on the abacus panel; the automatic-input switch chooses between the abacus and the keypad.
class MultiSettingWindow
    : public DigitSettingWindow<MultiQuestions::MultiQuestionsWindow, MultiQuestions::QuestionList> {
public:
    /// Holds the automatic-input on/off switch: on reads the answers from the abacus.
    platform::GameObject* AutoInputSwitch = nullptr;

    MultiSettingWindow() : DigitSettingWindow(1) {}

protected:
    void WriteExplainOf(::GradeExplainText& explain,
                        const MultiQuestions::QuestionList& entry) const override {
        explain.SetMultiText(entry);
    }
    /// The switch's current on state; off (the keypad) when the scene gives no switch.
    bool IsAutoInputOn() const override;
};
