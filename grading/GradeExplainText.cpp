#include "grading/GradeExplainText.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/LocalityController.h"

namespace {

std::string N(int value) {
    return std::to_string(value);
}

} // namespace

void GradeExplainText::SetText(int digits, int line, int qnum, int time) {
    Write(AddSubText(IsJapanese(), digits, line, qnum, time));
}

void GradeExplainText::SetMultiText(int answerdigits, int qnum, int time) {
    Write(MultiText(IsJapanese(), answerdigits, qnum, time));
}

void GradeExplainText::SetDivText(int divideddigits, int time) {
    Write(DivText(IsJapanese(), divideddigits, time));
}

std::string GradeExplainText::AddSubText(bool japanese, int digits, int line, int qnum, int time) {
    if (japanese) {
        return N(digits) + "桁 " + N(line) + "行 × " + N(qnum) + "問 " + N(time) + "  分";
    }
    return N(digits) + " Digits  " + N(line) + " Lines ×  " + N(qnum) + "Questions  in  " + N(time) + " min";
}

std::string GradeExplainText::MultiText(bool japanese, int answerdigits, int qnum, int time) {
    if (japanese) {
        return "答えの桁数" + N(answerdigits) + "桁 × " + N(qnum) + "問   " + N(time) + " 分";
    }
    return "The answer is " + N(answerdigits) + " digits × " + N(qnum) + "Questions  in  " + N(time) + " min";
}

std::string GradeExplainText::DivText(bool japanese, int divideddigits, int time) {
    if (japanese) {
        return "割られる数が最大" + N(divideddigits) + "桁 × 10問   " + N(time) + " 分";
    }
    return "The dividend is MAX " + N(divideddigits) + " digits × 10 Questions  in  " + N(time) + " min";
}

void GradeExplainText::Write(std::string text) {
    if (auto* label = gameObject().GetComponent<platform::Text>()) {
        label->text = std::move(text);
    }
}

bool GradeExplainText::IsJapanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
