/*
 * Answers the base window's questions about a grade from a list taken from the test run.
 * TakeQuestionList has to come first, as the descriptions and rod counts are read from that list
 * and not from the run.
 */
#include "grading/AddSubSettingWindow.h"

#include "grading/GradeExplainText.h"
#include "platform/GameObject.h"

void AddSubSettingWindow::TakeQuestionList() {
    if (auto* run = RunOf<AddSubQuestions::AddSubQuestionsWindow>(AddSubQuestionsWindow)) {
        // This is a copy: later changes to the run's list do not show here until it is taken
        // again.
        _questionlist = run->AddSubQuestionList;
    }
}

void AddSubSettingWindow::WriteExplain(int grade) {
    const AddSubQuestions::QuestionList* entry = Entry(grade);
    auto* explain = ExplainLabel();
    if (entry != nullptr && explain != nullptr) {
        explain->SetText(*entry);
    }
}

int AddSubSettingWindow::NeedDigits(int grade) const {
    const AddSubQuestions::QuestionList* entry = Entry(grade);
    return entry != nullptr ? entry->needdigits : 0;
}

bool AddSubSettingWindow::StartQuestion(int grade) {
    auto* run = RunOf<AddSubQuestions::AddSubQuestionsWindow>(AddSubQuestionsWindow);
    // False tells the caller that no test began, also when there is no run.
    return run != nullptr && run->StartQuestion(grade);
}

const AddSubQuestions::QuestionList* AddSubSettingWindow::Entry(int grade) const {
    return EntryOf(_questionlist, grade);
}
