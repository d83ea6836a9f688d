/*
 * Builds a grade's description from its record and puts it in the label. The setters pick the
 * record's numbers, ask for the app's language at that moment, hand both to a static builder and
 * pass the result to Write. The builders touch no object, so their text depends on their arguments
 * alone.
 */
#include "grading/GradeExplainText.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "ui/LocalityController.h"

namespace {

std::string N(int value) {
    return std::to_string(value);
}

/// "1 Digit", "3 Digits": the count and its noun, in the singular for one.
std::string Count(int value, const char* noun) {
    // Only 1 takes the bare noun, so 0 gives "0 Digits".
    return N(value) + " " + noun + (value == 1 ? "" : "s");
}

} // namespace

void GradeExplainText::SetText(const AddSubQuestions::QuestionList& grade) {
    Write(AddSubText(IsJapanese(), grade.digits, grade.line, grade.qnum, grade.time));
}

void GradeExplainText::SetMultiText(const MultiQuestions::QuestionList& grade) {
    Write(MultiText(IsJapanese(), grade.answerdigits, grade.qnum, grade.time));
}

void GradeExplainText::SetDivText(const DivQuestions::QuestionList& grade) {
    Write(DivText(IsJapanese(), grade.divideddigits, grade.time));
}

std::string GradeExplainText::AddSubText(bool japanese, int digits, int line, int qnum, int time) {
    if (japanese) {
        return N(digits) + "桁 " + N(line) + "行 × " + N(qnum) + "問 " + N(time) + "  分";
    }
    // For 3, 5, 10 and 8 this gives "3 Digits  5 Lines ×  10 Questions  in  8 min".
    return Count(digits, "Digit") + "  " + Count(line, "Line") + " ×  " + Count(qnum, "Question") + "  in  " + N(time) +
           " min";
}

std::string GradeExplainText::MultiText(bool japanese, int answerdigits, int qnum, int time) {
    if (japanese) {
        return "答えの桁数" + N(answerdigits) + "桁 × " + N(qnum) + "問   " + N(time) + " 分";
    }
    return "The answer is " + Count(answerdigits, "digit") + " × " + Count(qnum, "Question") + "  in  " + N(time) +
           " min";
}

std::string GradeExplainText::DivText(bool japanese, int divideddigits, int time) {
    if (japanese) {
        return "割られる数が最大" + N(divideddigits) + "桁 × 10問   " + N(time) + " 分";
    }
    // The question count is fixed text here, so a change in the number of division questions must
    // be made in both languages.
    return "The dividend is MAX " + Count(divideddigits, "digit") + " × 10 Questions  in  " + N(time) + " min";
}

void GradeExplainText::Write(std::string_view text) {
    // Without a Text on the same object the description is dropped.
    if (auto* label = gameObject().GetComponent<platform::Text>()) {
        label->SetText(text);
    }
}

bool GradeExplainText::IsJapanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
