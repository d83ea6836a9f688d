#pragma once

#include "questions/DigitTestRun.h"

#include <vector>

namespace DivQuestions {

/// The parameters of one division grade.
struct QuestionList {
    /// Most digits of a dividend, as the grade's explanation states it.
    int divideddigits = 4;
    /// Digits of the largest quotient: the keypad's digit limit.
    int answerdigits = 3;
    /// Minutes.
    int time = 5;
};

/// A timed division test. Every abacus rod stays free: the division is worked across the whole
/// abacus.
class DivQuestionWindow : public DigitTestRun {
public:
    using DoQuestionList = ::DoQuestionList;

    /// Grade records, record 0 for grade 1.
    std::vector<DivQuestions::QuestionList> QuestionList;

protected:
    std::optional<GradeRecord> RecordOf(int grade) const override;
    std::vector<std::vector<int>> MakeQuestions(int grade, int qnum) const override;
    void PrepareAbacus(::Soroban& soroban, int answerdigits) const override;
    void ReleaseAbacus() override {}
    void ShowOnPanel(DigitQuestionPanel& panel, int first, int second) const override;
    const char* KindName() const override { return "division"; }
    int AutoInputValue(const std::vector<int>& question) const override;
};

} // namespace DivQuestions
