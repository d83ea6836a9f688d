#pragma once

#include "questions/DigitTestRun.h"

#include <vector>

namespace MultiQuestions {

/// The parameters of one multiplication grade.
struct QuestionList {
    /// Digits of the largest answer: the abacus rods freed and the keypad's digit limit.
    int answerdigits = 3;
    /// As the grade's explanation states it; the generator makes ten questions regardless.
    int qnum = 10;
    /// Minutes.
    int time = 5;
};

/// A timed multiplication test. Only `answerdigits` rods from the ones rod up move during the test.
class MultiQuestionsWindow : public DigitTestRun {
public:
    using DoQuestionList = ::DoQuestionList;

    /// Grade records, record 0 for grade 1.
    std::vector<MultiQuestions::QuestionList> QuestionList;

protected:
    std::optional<GradeRecord> RecordOf(int grade) const override;
    std::vector<std::vector<int>> MakeQuestions(int grade, int qnum) const override;
    void PrepareAbacus(::Soroban& soroban, int answerdigits) const override;
    void ShowOnPanel(DigitQuestionPanel& panel, int first, int second) const override;
    const char* KindName() const override { return "multiplication"; }
    int AutoInputValue(const std::vector<int>& question) const override;
};

} // namespace MultiQuestions
