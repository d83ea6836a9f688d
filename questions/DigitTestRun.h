#pragma once

#include "questions/TestRun.h"

#include <optional>
#include <vector>

namespace platform {
class GameObject;
}
class DigitQuestionPanel;
class InputAnswerPanel;

/// What the multiplication and division runs share: two numbers shown digit by digit, a time limit
/// from the grade record, and answers typed on the keypad or read from the abacus.
class DigitTestRun : public TestRun {
public:
    /// Declared by the scene; not used.
    std::vector<platform::GameObject*> NumberChars;
    /// Carries the AnswerArea.
    platform::GameObject* AnswerArea = nullptr;
    /// Carries the InputAnswerPanel and the keypad's group.
    platform::GameObject* InputAnswerPanel = nullptr;
    /// Carries the DigitQuestionPanel.
    platform::GameObject* QuestionPanel = nullptr;

    /// Starts a test of grade 1..10; `autoinput` true reads the answers from the abacus, false from the
    /// keypad. Returns false, with nothing changed and one line logged, when the grade has no record
    /// or no questions can be made for it.
    bool StartQuestion(int grade, bool autoinput);
    /// Practice answers are typed on the keypad.
    bool StartPracticeQuestion(int grade, std::vector<int> question, int number, int count) override;

    float testtime() const { return _testtime; }

protected:
    /// What a run needs of its grade record.
    struct GradeRecord {
        int answerdigits = 1;
        int qnum = 10;
        /// Minutes.
        int time = 10;
    };

    DigitTestRun() = default;

    /// The record of grade 1..10, or nullopt when the scene's list has none.
    virtual std::optional<GradeRecord> RecordOf(int grade) const = 0;
    /// Pairs of operands in question order; may throw for a grade the generator refuses.
    virtual std::vector<std::vector<int>> MakeQuestions(int grade, int qnum) const = 0;
    /// Locks or frees the abacus rods for a test whose answers have `answerdigits` digits.
    virtual void PrepareAbacus(::Soroban& soroban, int answerdigits) const = 0;
    virtual void ShowOnPanel(DigitQuestionPanel& panel, int first, int second) const = 0;
    /// The kind's name for the log.
    virtual const char* KindName() const = 0;

    platform::GameObject* AnswerAreaObject() const override { return AnswerArea; }
    void ShowQuestion(int index) override;
    float TestTimeMs() const override { return _testtime; }
    void ClearTypedAnswer() override;

    /// Milliseconds.
    float _testtime = 600'000.0F;

private:
    ::InputAnswerPanel* Keypad() const;
    /// Opens the run for the grade: answers from the abacus or the keypad, the rods and the keypad's
    /// digits for its answers, the abacus cleared.
    void OpenGrade(int grade, const GradeRecord& record, bool autoinput);
};
