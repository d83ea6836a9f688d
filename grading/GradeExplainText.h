#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>

namespace AddSubQuestions {
struct QuestionList;
}
namespace MultiQuestions {
struct QuestionList;
}
namespace DivQuestions {
struct QuestionList;
}

/// The one-line description of the chosen grade's test, written into the text label on its own
/// object in the app's language. Numbers are plain decimal; the spacing belongs to the texts.
class GradeExplainText : public platform::Component {
public:
    /// Add/subtract: digits per line, lines, questions and minutes.
    void SetText(const AddSubQuestions::QuestionList& grade);
    /// Multiplication: digits of the answer, questions and minutes.
    void SetMultiText(const MultiQuestions::QuestionList& grade);
    /// Division: most digits of the dividend and minutes; a division test always has ten questions.
    void SetDivText(const DivQuestions::QuestionList& grade);

    static std::string AddSubText(bool japanese, int digits, int line, int qnum, int time);
    static std::string MultiText(bool japanese, int answerdigits, int qnum, int time);
    static std::string DivText(bool japanese, int divideddigits, int time);

private:
    void Write(std::string_view text);
    bool IsJapanese() const;
};
