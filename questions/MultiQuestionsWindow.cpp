/*
 * Supplies the multiplication side of a digit test. One record value, answerdigits, limits both
 * the keypad and the abacus rods, so it has to cover the grade's largest product.
 */
#include "questions/MultiQuestionsWindow.h"

#include "abacus/Soroban.h"
#include "questions/CreateMulQuestions.h"
#include "questions/DigitQuestionPanel.h"

namespace MultiQuestions {

// Only the list's length bounds the grade here. With more than ten records, grade 11 would pass,
// and the generator's exception would then refuse it in StartQuestion.
std::optional<DigitTestRun::GradeRecord> MultiQuestionsWindow::RecordOf(int grade) const {
    if (grade < 1 || static_cast<std::size_t>(grade) > QuestionList.size()) {
        return std::nullopt;
    }
    const MultiQuestions::QuestionList& record = QuestionList[static_cast<std::size_t>(grade - 1)];
    return GradeRecord{record.answerdigits, record.qnum, record.time};
}

std::vector<std::vector<int>> MultiQuestionsWindow::MakeQuestions(int grade, int qnum) const {
    return CreateQuestions::CreateMulQuestions::CreateQuestions(grade, qnum);
}

void MultiQuestionsWindow::PrepareAbacus(::Soroban& soroban, int answerdigits) const {
    soroban.LockSoroban(answerdigits);
}

void MultiQuestionsWindow::ShowOnPanel(DigitQuestionPanel& panel, int first, int second) const {
    panel.SetMulQuestion(first, second);
}

// The largest product the tables allow, 99 * 99999 = 9899901, fits an int.
int MultiQuestionsWindow::AutoInputValue(const std::vector<int>& question) const {
    return question.size() >= 2 ? question[0] * question[1] : 0;
}

} // namespace MultiQuestions
