#pragma once

#include "grading/DigitSettingWindow.h"
#include "questions/DivQuestionWindow.h"

/// The division setting window: test kind 2, hidden at start. A grade needs `answerdigits` rods on
/// the abacus panel; its answers are always typed on the keypad, although the abacus warning speaks
/// of automatic input.
class DivSettingWindow
    : public DigitSettingWindow<DivQuestions::DivQuestionWindow, DivQuestions::QuestionList> {
public:
    DivSettingWindow() : DigitSettingWindow(2) {}

protected:
    void WriteExplainOf(::GradeExplainText& explain, const DivQuestions::QuestionList& entry) const override {
        explain.SetDivText(entry);
    }
    bool IsAutoInputOn() const override { return false; }
};
