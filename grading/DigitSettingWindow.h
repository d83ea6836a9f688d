#pragma once

#include "grading/GradeExplainText.h"
#include "grading/SettingWindow.h"

#include <vector>

/// What the multiplication and division setting windows share: a test run with a `QuestionList` of
/// the kind's records, grades that need `answerdigits` rods on the abacus panel, and the two-part
/// abacus warning that speaks of automatic input. They differ in the run, the description and where
/// the automatic-input choice comes from.
template <typename Run, typename Entry> class DigitSettingWindow : public SettingWindow {
public:
    /// Holds the kind's test run.
    platform::GameObject* QuestionsWindow = nullptr;
    /// Holds the abacus panel, asked through IAbacusDisplay.
    platform::GameObject* SorobanArea = nullptr;
    /// Holds the warning's text label.
    platform::GameObject* WarningText = nullptr;

protected:
    explicit DigitSettingWindow(int testKind) : SettingWindow(testKind) {}

    /// Writes the description of one grade with the kind's routine.
    virtual void WriteExplainOf(::GradeExplainText& explain, const Entry& entry) const = 0;
    /// The automatic-input choice the test starts with: true reads the answers from the abacus.
    virtual bool IsAutoInputOn() const = 0;

    bool ShownAtStart() const override { return false; }
    void TakeQuestionList() override {
        if (auto* run = RunOf<Run>(QuestionsWindow)) {
            _questionlist = run->QuestionList;
        }
    }
    void WriteExplain(int grade) override {
        const Entry* entry = EntryOf(_questionlist, grade);
        if (::GradeExplainText* explain = ExplainLabel(); entry != nullptr && explain != nullptr) {
            WriteExplainOf(*explain, *entry);
        }
    }
    int NeedDigits(int grade) const override {
        const Entry* entry = EntryOf(_questionlist, grade);
        return entry != nullptr ? entry->answerdigits : 0;
    }
    bool WarnsOfAutomaticInput() const override { return true; }
    bool StartQuestion(int grade) override {
        auto* run = RunOf<Run>(QuestionsWindow);
        return run != nullptr && run->StartQuestion(grade, IsAutoInputOn());
    }
    platform::GameObject* AbacusPanelObject() const override { return SorobanArea; }
    platform::GameObject* WarningTextObject() const override { return WarningText; }

private:
    std::vector<Entry> _questionlist;
};
