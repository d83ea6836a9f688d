#include "grading/MultiSettingWindow.h"

#include "grading/GradeExplainText.h"
#include "platform/GameObject.h"

void MultiSettingWindow::TakeQuestionList() {
    if (auto* run = RunOf<MultiQuestions::MultiQuestionsWindow>(QuestionsWindow)) {
        _questionlist = run->QuestionList;
    }
}

void MultiSettingWindow::WriteExplain(int grade) {
    const MultiQuestions::QuestionList* entry = Entry(grade);
    auto* explain = ExplainLabel();
    if (entry != nullptr && explain != nullptr) {
        explain->SetMultiText(*entry);
    }
}

int MultiSettingWindow::NeedDigits(int grade) const {
    const MultiQuestions::QuestionList* entry = Entry(grade);
    return entry != nullptr ? entry->answerdigits : 0;
}

bool MultiSettingWindow::StartQuestion(int grade) {
    auto* run = RunOf<MultiQuestions::MultiQuestionsWindow>(QuestionsWindow);
    return run != nullptr && run->StartQuestion(grade, IsAutoInputOn());
}

const MultiQuestions::QuestionList* MultiSettingWindow::Entry(int grade) const {
    return EntryOf(_questionlist, grade);
}

bool MultiSettingWindow::IsAutoInputOn() const {
    return false;
}
