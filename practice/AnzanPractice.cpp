/*
 * Runs a practice round as a small state machine: closed, choosing a grade, answering questions,
 * showing the result. Show is the one place that changes the phase, and it sets the panels and the
 * abacus to match. The count of stored answers doubles as the index of the current question, so
 * handing in an answer is what advances the run. Update polls the keypad and copies its value to
 * the answer text.
 */
#include "practice/AnzanPractice.h"

#include "abacus/Soroban.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "practice/PracticeViews.h"
#include "questions/CreateAddSubQuestions.h"
#include "questions/InputAnswerPanel.h"
#include "ui/LocalityController.h"
#include "ui/NumberFormat.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <numeric>

namespace {

using PracticeViews::ShowPanel;
using PracticeViews::Write;

/// Digits the keypad takes: ten lines of eight digits sum to nine.
constexpr int ANSWER_DIGITS = 9;

// Gives the right answer to a question, subtractions being negative lines: {5, -2, 7} gives 10.
int Total(const std::vector<int>& lines) {
    return std::accumulate(lines.begin(), lines.end(), 0);
}

} // namespace

void AnzanPractice::Start() {
    if (Keypad != nullptr) {
        Keypad->SetMaxDigit(ANSWER_DIGITS);
    }
    Show(Phase::Closed);
}

void AnzanPractice::Update() {
    _abacusFade.Step(AbacusGroup, FADE_TIME, DeltaTime());
    // The text is rewritten only when the keypad's value differs from the one last written.
    if (_phase != Phase::Question || Keypad == nullptr || Keypad->GetValue() == _shownAnswer) {
        return;
    }
    _shownAnswer = Keypad->GetValue();
    Write(AnswerText, FormatGrouped(_shownAnswer));
}

bool AnzanPractice::AtRest() const {
    if (_abacusFade.isChanging) {
        return false;
    }
    // Mirrors the early return in Update, so a typed value still to be written keeps this from
    // being at rest. The two conditions must change together.
    return _phase != Phase::Question || Keypad == nullptr || Keypad->GetValue() == _shownAnswer;
}

void AnzanPractice::OpenWindow() {
    Show(Phase::Choosing);
}

void AnzanPractice::CloseWindow() {
    Show(Phase::Closed);
}

void AnzanPractice::BackToSetting() {
    Show(Phase::Choosing);
}

void AnzanPractice::StepGrade(int step) {
    // Grade 1 is the highest but the smallest number, so it is the lower bound: a step of -1 from
    // grade 1 stays at 1.
    _grade = std::clamp(_grade + step, HIGHEST_GRADE, LOWEST_GRADE);
    ShowSetting();
}

void AnzanPractice::StartRun() {
    const AddSubQuestions::QuestionList* grade = GradeParameters();
    if (_phase == Phase::Closed || grade == nullptr) {
        return;
    }
    // If the questions cannot be made, the assignment does not happen: the phase and the earlier
    // questions stay as they were, and the failure is only logged.
    try {
        _questions = CreateQuestions::CreateAddSubQuestions::CreateGrade(
            grade->digits, grade->line, grade->qnum, grade->signedanum, grade->signedlinenum);
    } catch (const std::exception& error) {
        platform::Log(std::string("AnzanPractice: no questions for grade ") + std::to_string(_grade) + ": " +
                      error.what());
        return;
    }
    if (_questions.empty()) {
        return;
    }
    // Must come before Show, which writes the question at index _answers.size(); answers left from
    // an earlier run would start this one in the wrong place.
    _answers.clear();
    _answers.reserve(_questions.size());
    Show(Phase::Question);
}

void AnzanPractice::HandIn() {
    if (_phase != Phase::Question) {
        return;
    }
    // Without a keypad the answer counts as 0, so the run can still reach its end.
    _answers.push_back(Keypad != nullptr ? Keypad->GetValue() : 0);
    if (_answers.size() < _questions.size()) {
        // The phase is unchanged between questions, so only the texts and the keypad are renewed,
        // not the panels or the fade.
        ShowQuestion();
        return;
    }
    ShowResult();
    Show(Phase::Result);
}

int AnzanPractice::Score() const {
    int score = 0;
    // Bounded by both lists, so during a run it counts the right answers handed in so far.
    for (std::size_t i = 0; i < _answers.size() && i < _questions.size(); ++i) {
        score += _answers[i] == Total(_questions[i]) ? 1 : 0;
    }
    return score;
}

void AnzanPractice::ShowSetting() {
    const bool japanese = Japanese();
    Write(GradeText,
          japanese ? std::to_string(_grade) + "級の問題" : "Questions of grade " + std::to_string(_grade));
    const AddSubQuestions::QuestionList* grade = GradeParameters();
    if (grade == nullptr) {
        Write(ExplainText, "");
        return;
    }
    const std::string digits = std::to_string(grade->digits);
    const std::string lines = std::to_string(grade->line);
    const std::string count = std::to_string(grade->qnum);
    Write(ExplainText, japanese ? digits + "桁 " + lines + "行 × " + count + "問　時間制限なし"
                                : digits + (grade->digits == 1 ? " digit  " : " digits  ") + lines +
                                      " lines × " + count + " questions, no time limit");
}

void AnzanPractice::ShowQuestion() {
    // Needs fewer answers than questions: with 2 answers stored, the question at index 2 is shown
    // as number 3.
    const std::size_t index = _answers.size();
    Write(CounterText, std::to_string(index + 1) + " / " + std::to_string(_questions.size()));
    std::string lines;
    for (const int line : _questions[index]) {
        if (!lines.empty()) {
            lines += "\n";
        }
        // The sign is written apart from the digits, as a true minus sign, so the number is
        // formatted from its absolute value.
        lines += (line < 0 ? "−" : "") + FormatGrouped(std::abs(line));
    }
    Write(LinesText, lines);
    if (Keypad != nullptr) {
        Keypad->Reset();
    }
    // No keypad value of 0 or more equals -1, so the next Update writes the answer text afresh,
    // replacing the previous question's.
    _shownAnswer = -1;
}

void AnzanPractice::ShowResult() {
    const bool japanese = Japanese();
    const int count = static_cast<int>(_questions.size());
    Write(ScoreText, japanese ? std::to_string(count) + "問中 " + std::to_string(Score()) + " 問正解"
                              : "Score " + std::to_string(Score()) + " / " + std::to_string(count));
    std::string items;
    for (std::size_t i = 0; i < _answers.size(); ++i) {
        const int right = Total(_questions[i]);
        if (i > 0) {
            // Sets two results to a line: item 1 follows item 0 after spaces, and item 2 starts a
            // new line.
            items += i % 2 == 0 ? "\n" : "      ";
        }
        items += FormatGrouped(right) + (_answers[i] == right ? " ○" : " × " + FormatGrouped(_answers[i]));
    }
    Write(ItemsText, items);
}

void AnzanPractice::Show(Phase phase) {
    _phase = phase;
    SetAbacusShown(phase != Phase::Question);
    ShowPanel(SettingWindow, phase == Phase::Choosing);
    ShowPanel(QuestionWindow, phase == Phase::Question);
    ShowPanel(KeypadPanel, phase == Phase::Question);
    ShowPanel(ResultWindow, phase == Phase::Result);
    if (phase == Phase::Choosing) {
        ShowSetting();
    }
    if (phase == Phase::Question) {
        ShowQuestion();
    }
}

void AnzanPractice::SetAbacusShown(bool shown) {
    // Only what this practice hid is shown again: the first Show at start leaves the abacus alone.
    if (shown == !_abacusHidden) {
        return;
    }
    _abacusHidden = !shown;
    if (shown) {
        _abacusFade.FadeIn();
        if (Abacus != nullptr) {
            Abacus->UnLockSoroban();
        }
    } else {
        _abacusFade.FadeOut(AbacusGroup);
        if (Abacus != nullptr) {
            Abacus->LockSoroban(0);
        }
    }
}

const AddSubQuestions::QuestionList* AnzanPractice::GradeParameters() const {
    // Grade 1 reads record 0 and grade 10 record 9. A grade beyond the list gives null, which
    // leaves the explanation blank and keeps a run from starting.
    const auto index = static_cast<std::size_t>(_grade - 1);
    return index < AddSubQuestionList.size() ? &AddSubQuestionList[index] : nullptr;
}

bool AnzanPractice::Japanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
