#pragma once

#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"

#include <vector>

namespace app {

// The grade tables of the scene, record 0 for grade 1, as the test runs and the setting windows hold
// them. Tests and benchmarks read them here, so that they check the tables the app runs with.

/// digits, line, qnum, signedanum, signedlinenum, needdigits, time.
const std::vector<AddSubQuestions::QuestionList>& AddSubGradeTable();
/// answerdigits, qnum, time.
const std::vector<MultiQuestions::QuestionList>& MultiGradeTable();
/// divideddigits, answerdigits, time.
const std::vector<DivQuestions::QuestionList>& DivGradeTable();

} // namespace app
