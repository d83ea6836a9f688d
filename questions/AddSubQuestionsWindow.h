#pragma once

#include "questions/TestRun.h"

#include <vector>

namespace platform {
class GameObject;
}

namespace AddSubQuestions {

/// The parameters of one add/subtract grade.
struct QuestionList {
    int digits = 1;
    /// Lines per question: 8 or 10, the two layouts.
    int line = 8;
    int qnum = 10;
    /// Questions with minus lines.
    int signedanum = 0;
    /// Minus lines in such a question.
    int signedlinenum = 0;
    /// Abacus rods the grade needs on screen; read by the setting window.
    int needdigits = 2;
    /// Minutes, as the grade's explanation states them; the limit itself is TESTTIME.
    int time = 10;
};

/// A timed add/subtract test: columns of numbers beside the abacus, each answered with the value on
/// the abacus. Only the ones rod and the `digits` rods above it move during the test.
class AddSubQuestionsWindow : public TestRun {
public:
    using DoQuestionList = ::DoQuestionList;

    /// Grade parameters, record 0 for grade 1.
    std::vector<QuestionList> AddSubQuestionList;
    /// The line items of the 8-line and the 10-line layout, top to bottom.
    std::vector<platform::GameObject*> QuestionsLines8;
    std::vector<platform::GameObject*> QuestionsLines10;
    /// The layouts' containers; only the one in use is active.
    platform::GameObject* QuestionsLines8Array = nullptr;
    platform::GameObject* QuestionsLines10Array = nullptr;
    /// Carries the AnswerArea.
    platform::GameObject* AddSubAnswerArea = nullptr;

    /// Starts a test of grade 1..10. Returns false, with nothing changed and one line logged, when the
    /// grade has no record, its line count no layout, or its parameters no questions.
    bool StartQuestion(int grade);
    bool StartPracticeQuestion(int grade, std::vector<int> question, int number, int count) override;
    /// Moves the highlight one line down; it stays on the last line.
    void OnClickQuestionArea();

    int nowSelectedQuestionLine() const { return _nowSelectedQuestionLine; }

protected:
    platform::GameObject* AnswerAreaObject() const override { return AddSubAnswerArea; }
    void ShowQuestion(int index) override;
    int AutoInputValue(const std::vector<int>& question) const override;
    float TestTimeMs() const override { return TESTTIME; }

private:
    /// The record of a grade with a layout, or null (one line logged, for `purpose`).
    const QuestionList* LaidOutRecord(int grade, const char* purpose) const;
    /// Opens the run for the grade: the abacus locked to its rods and cleared, its layout of lines.
    void OpenGrade(int grade, const QuestionList& record);
    void SelectLine(int line);

    std::vector<platform::GameObject*> _questionsLines;
    int _nowSelectedQuestionLine = 0;
};

} // namespace AddSubQuestions
