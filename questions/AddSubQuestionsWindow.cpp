/*
 * Runs the add/subtract columns: a start looks up the grade's record, obtains the questions, opens
 * the run with its abacus lock and layout, and only then begins. _questionsLines is a copy of the
 * chosen layout's lines; display, highlight and automatic answer all work on it, so OpenGrade must
 * set it before a question is shown.
 */
#include "questions/AddSubQuestionsWindow.h"

#include "abacus/Soroban.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/SetActiveIfPresent.h"
#include "questions/AddSubQuestionLineItem.h"
#include "questions/CreateAddSubQuestions.h"

#include <stdexcept>

namespace AddSubQuestions {

namespace {

AddSubQuestionLineItem* LineItem(platform::GameObject* object) {
    return platform::ComponentOf<AddSubQuestionLineItem>(object);
}

} // namespace

const QuestionList* AddSubQuestionsWindow::LaidOutRecord(int grade, const char* purpose) const {
    // Grades count from 1 and records from 0, so grade 3 reads index 2. Testing the lower bound
    // first keeps a negative grade out of the unsigned cast.
    if (grade < 1 || static_cast<std::size_t>(grade) > AddSubQuestionList.size()) {
        LogRefusedStart(purpose, grade, "the scene has no record for it");
        return nullptr;
    }
    const QuestionList& record = AddSubQuestionList[static_cast<std::size_t>(grade - 1)];
    if (record.line != 8 && record.line != 10) {
        LogRefusedStart(purpose, grade, "only 8 and 10 lines have a layout");
        return nullptr;
    }
    return &record;
}

bool AddSubQuestionsWindow::StartQuestion(int grade) {
    const QuestionList* record = LaidOutRecord(grade, "add/subtract");
    if (record == nullptr) {
        return false;
    }
    // The questions come first: parameters the generator refuses must leave the screen as it was.
    std::vector<std::vector<int>> questions;
    // CreateGrade throws for parameters it rejects and for a question that runs out of draws; both
    // exceptions derive from std::exception and become a logged refusal here.
    try {
        questions = CreateQuestions::CreateAddSubQuestions::CreateGrade(
            record->digits, record->line, record->qnum, record->signedanum, record->signedlinenum);
    } catch (const std::exception& refused) {
        LogRefusedStart("add/subtract", grade, refused.what());
        return false;
    }
    // A record with qnum 0 passes the generator's check and yields an empty list, so it has to be
    // caught before the run opens.
    if (questions.empty()) {
        LogRefusedStart("add/subtract", grade, "the record asks for no questions");
        return false;
    }
    OpenGrade(grade, *record);
    BeginQuestions(std::move(questions));
    return true;
}

bool AddSubQuestionsWindow::StartPracticeQuestion(int grade, std::vector<int> question, int number, int count) {
    const QuestionList* record = LaidOutRecord(grade, "add/subtract practice");
    if (record == nullptr) {
        return false;
    }
    OpenGrade(grade, *record);
    BeginPractice(std::move(question), number, count);
    return true;
}

void AddSubQuestionsWindow::OpenGrade(int grade, const QuestionList& record) {
    OpenRun(grade);
    if (::Soroban* soroban = SorobanComponent()) {
        // One rod more than the lines have digits is enough for the total: ten lines of two digits
        // reach at most 990, which fits three rods.
        soroban->LockSoroban(record.digits + 1);
        soroban->GohasanSoroban();
    }
    platform::SetActiveIfPresent(QuestionsLines8Array, false);
    platform::SetActiveIfPresent(QuestionsLines10Array, false);
    if (record.line == 8) {
        _questionsLines = QuestionsLines8;
        platform::SetActiveIfPresent(QuestionsLines8Array, true);
    } else {
        _questionsLines = QuestionsLines10;
        platform::SetActiveIfPresent(QuestionsLines10Array, true);
    }
}

void AddSubQuestionsWindow::OnClickQuestionArea() {
    // The limit is the layout's length: with 8 lines, index 7 is the last and 8 is turned away. An
    // empty layout turns away every press.
    const int next = _nowSelectedQuestionLine + 1;
    if (next >= static_cast<int>(_questionsLines.size())) {
        return;
    }
    _nowSelectedQuestionLine = next;
    SelectLine(next);
}

void AddSubQuestionsWindow::ShowQuestion(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _doQuestionList.size()) {
        return;
    }
    const std::vector<int>& lines = _doQuestionList[static_cast<std::size_t>(index)].question;
    for (std::size_t i = 0; i < _questionsLines.size(); ++i) {
        if (AddSubQuestionLineItem* item = LineItem(_questionsLines[i])) {
            // A layout longer than the question keeps its surplus lines empty of stale numbers.
            item->SetLineValue(i < lines.size() ? lines[i] : 0);
            item->SetDeselected();
        }
    }
    // A new question starts at the top, whatever line the last one was left on.
    _nowSelectedQuestionLine = 0;
    SelectLine(0);
}

// Adds only the lines the layout has room for, so ten numbers in the 8-line layout give the sum of
// the first eight. Minus lines are stored negative and need no special case.
int AddSubQuestionsWindow::AutoInputValue(const std::vector<int>& question) const {
    int sum = 0;
    const std::size_t shown = std::min(question.size(), _questionsLines.size());
    for (std::size_t i = 0; i < shown; ++i) {
        sum += question[i];
    }
    return sum;
}

// Sets every line and not just the old and the new one, so callers need not know which was
// highlighted before.
void AddSubQuestionsWindow::SelectLine(int line) {
    for (std::size_t i = 0; i < _questionsLines.size(); ++i) {
        if (AddSubQuestionLineItem* item = LineItem(_questionsLines[i])) {
            if (static_cast<int>(i) == line) {
                item->SetSelected();
            } else {
                item->SetDeselected();
            }
        }
    }
}

} // namespace AddSubQuestions
