/*
 * Opens a two-number test or a single practice question and connects the shared run logic to the
 * keypad, the abacus and the digit panel. Both starts look up the grade record first, then call
 * OpenGrade to set the screen and inputs, and last hand the questions to TestRun, which calls back
 * into ShowQuestion. The time limit kept in _testtime is read later, when the count-down has
 * finished.
 */
#include "questions/DigitTestRun.h"

#include "abacus/Soroban.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"
#include "questions/AnswerArea.h"
#include "questions/DigitQuestionPanel.h"
#include "questions/InputAnswerPanel.h"

#include <stdexcept>

bool DigitTestRun::StartQuestion(int grade, bool autoinput) {
    const std::optional<GradeRecord> record = RecordOf(grade);
    if (!record) {
        LogRefusedStart(KindName(), grade, "the scene has no record for it");
        return false;
    }
    // The questions come first: a grade the generator refuses must leave the screen as it was.
    std::vector<std::vector<int>> questions;
    try {
        questions = MakeQuestions(grade, record->qnum);
    } catch (const std::exception& refused) {
        LogRefusedStart(KindName(), grade, refused.what());
        return false;
    }
    if (questions.empty()) {
        LogRefusedStart(KindName(), grade, "the generator made no questions");
        return false;
    }

    // OpenGrade must come before BeginQuestions: its OpenRun call resets the run's flags and hides
    // the question window, which stays hidden until the count-down is over.
    OpenGrade(grade, *record, autoinput);
    BeginQuestions(std::move(questions));
    return true;
}

bool DigitTestRun::StartPracticeQuestion(int grade, std::vector<int> question, int number, int count) {
    const std::optional<GradeRecord> record = RecordOf(grade);
    if (!record) {
        LogRefusedStart(KindName(), grade, "the scene has no record for it (practice)");
        return false;
    }
    OpenGrade(grade, *record, false);
    // Sets the practice flag that OpenRun has just cleared and shows the window it has just
    // hidden, so the two calls cannot change places.
    BeginPractice(std::move(question), number, count);
    return true;
}

void DigitTestRun::OpenGrade(int grade, const GradeRecord& record, bool autoinput) {
    OpenRun(grade);
    if (::AnswerArea* area = AnswerAreaComponent()) {
        area->SetAutoInput(autoinput);
        area->ResetVal();
    }
    // Minutes to milliseconds: a record of 5 gives 300,000.
    _testtime = static_cast<float>(record.time) * 60'000.0F;
    if (::Soroban* soroban = SorobanComponent()) {
        PrepareAbacus(*soroban, record.answerdigits);
        soroban->GohasanSoroban();
    }
    if (::InputAnswerPanel* keypad = Keypad()) {
        keypad->Reset();
        // With 3 answer digits the keypad's bound is 1000, so 999 can be typed and a fourth digit
        // is refused.
        keypad->SetMaxDigit(record.answerdigits);
    }
    if (auto* group = platform::ComponentOf<platform::UIGroup>(InputAnswerPanel)) {
        group->interactable = !autoinput;
    }
}

void DigitTestRun::ShowQuestion(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _doQuestionList.size()) {
        return;
    }
    const std::vector<int>& operands = _doQuestionList[static_cast<std::size_t>(index)].question;
    auto* panel = platform::ComponentOf<DigitQuestionPanel>(QuestionPanel);
    if (panel != nullptr && operands.size() >= 2) {
        ShowOnPanel(*panel, operands[0], operands[1]);
    }
}

void DigitTestRun::ClearTypedAnswer() {
    if (::InputAnswerPanel* keypad = Keypad()) {
        keypad->Reset();
    }
}

::InputAnswerPanel* DigitTestRun::Keypad() const {
    // The member of the same name hides the class here, hence the leading colons.
    return platform::ComponentOf<::InputAnswerPanel>(InputAnswerPanel);
}
