/*
 * Connects the setting window to the division run: the grade list is copied from the run, then
 * searched for each description and rod count. A grade without an entry leaves the description as
 * it was and needs 0 rods.
 */
#include "grading/DivSettingWindow.h"

#include "grading/GradeExplainText.h"
#include "platform/GameObject.h"

void DivSettingWindow::TakeQuestionList() {
    if (auto* run = RunOf<DivQuestions::DivQuestionWindow>(QuestionsWindow)) {
        _questionlist = run->QuestionList;
    }
}

void DivSettingWindow::WriteExplain(int grade) {
    const DivQuestions::QuestionList* entry = Entry(grade);
    auto* explain = ExplainLabel();
    if (entry != nullptr && explain != nullptr) {
        explain->SetDivText(*entry);
    }
}

int DivSettingWindow::NeedDigits(int grade) const {
    const DivQuestions::QuestionList* entry = Entry(grade);
    return entry != nullptr ? entry->answerdigits : 0;
}

bool DivSettingWindow::StartQuestion(int grade) {
    auto* run = RunOf<DivQuestions::DivQuestionWindow>(QuestionsWindow);
    // The second argument is the automatic-input choice; false keeps the abacus from supplying the
    // answers.
    return run != nullptr && run->StartQuestion(grade, false);
}

const DivQuestions::QuestionList* DivSettingWindow::Entry(int grade) const {
    return EntryOf(_questionlist, grade);
}
