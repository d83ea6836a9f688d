/*
 * Supplies the division side of a digit test: the grade's record, the generator, a fully unlocked
 * abacus, the ÷ layout and the quotient as answer.
 */
#include "questions/DivQuestionWindow.h"

#include "abacus/Soroban.h"
#include "questions/CreateDivQuestions.h"
#include "questions/DigitQuestionPanel.h"

namespace DivQuestions {

std::optional<DigitTestRun::GradeRecord> DivQuestionWindow::RecordOf(int grade) const {
    if (grade < 1 || static_cast<std::size_t>(grade) > QuestionList.size()) {
        return std::nullopt;
    }
    // The member QuestionList hides the record type, hence the namespace prefix. Grades count from
    // 1, the list from 0.
    const DivQuestions::QuestionList& record = QuestionList[static_cast<std::size_t>(grade - 1)];
    // The 10 only fills the field; MakeQuestions ignores it.
    return GradeRecord{record.answerdigits, 10, record.time};
}

std::vector<std::vector<int>> DivQuestionWindow::MakeQuestions(int grade, int /*qnum*/) const {
    return CreateQuestions::CreateDivQuestions::CreateQuestions(grade);
}

void DivQuestionWindow::PrepareAbacus(::Soroban& soroban, int /*answerdigits*/) const {
    soroban.UnLockSoroban();
}

void DivQuestionWindow::ShowOnPanel(DigitQuestionPanel& panel, int first, int second) const {
    panel.SetDivQuestion(first, second);
}

// Generated dividends are exact multiples, so nothing is truncated: 133900 / 325 gives 412. A zero
// divisor or a short list yields 0.
int DivQuestionWindow::AutoInputValue(const std::vector<int>& question) const {
    return question.size() >= 2 && question[1] != 0 ? question[0] / question[1] : 0;
}

} // namespace DivQuestions
