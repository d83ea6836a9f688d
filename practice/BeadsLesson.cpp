/*
 * Leads the user through a fixed list of steps, each either read and passed with Next or solved on
 * the abacus and handed in. A step's target decides which: negative means reading only. Both ways
 * forward advance the same step index and redraw the step, while a wrong hand-in stays put and
 * marks the rod. Finishing the last hand-in sets the record that the progress text reads.
 */
#include "practice/BeadsLesson.h"

#include "abacus/Soroban.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "practice/BeadsLessonSteps.h"
#include "practice/LessonCheck.h"
#include "practice/LessonRecordData.h"
#include "practice/RodMarks.h"
#include "ui/LocalityController.h"
#include "ui/Misc.h"

#include <string>

namespace {

void Write(platform::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

void Show(platform::GameObject* object, bool shown) {
    if (object == nullptr) {
        return;
    }
    if (shown) {
        Misc::SetObjectEnable(*object);
    } else {
        Misc::SetObjectDisable(*object);
    }
}

} // namespace

void BeadsLesson::OpenWindow() {
    // Each opening starts again from the first step, even if the lesson was left halfway.
    _step = 0;
    _finished = false;
    if (Abacus != nullptr) {
        Abacus->ResetSoroban();
    }
    Write(FeedbackText, "");
    Show(Panel, true);
    ShowStep();
}

void BeadsLesson::CloseWindow() {
    MarkRod(-1);
    Show(Panel, false);
}

void BeadsLesson::MarkRod(int rod) {
    ShowRodMark(WrongRodMarks, rod);
}

void BeadsLesson::ShowProgress() {
    const bool done = Record != nullptr && Record->IsBeadsDone();
    Write(DoneText, done ? (Japanese() ? "済み" : "Done") : "");
}

void BeadsLesson::ShowStep() {
    const auto steps = BeadsLessonSteps();
    const bool japanese = Japanese();
    const LessonStep& current = steps[static_cast<std::size_t>(_step)];
    MarkRod(-1);
    Write(CounterText, std::to_string(_step + 1) + " / " + std::to_string(steps.size()));
    Write(StepText, japanese ? current.japanese : current.english);
    Show(NextButton, current.target < 0);
    Show(HandInButton, current.target >= 0);
}

void BeadsLesson::Next() {
    // A step with a target can be left only through HandIn. The list has to end with such a step,
    // since the increment below relies on another one following.
    if (_finished || BeadsLessonSteps()[static_cast<std::size_t>(_step)].target >= 0) {
        return;
    }
    ++_step;
    Write(FeedbackText, "");
    ShowStep();
}

void BeadsLesson::HandIn() {
    const auto steps = BeadsLessonSteps();
    const int target = steps[static_cast<std::size_t>(_step)].target;
    if (_finished || target < 0 || Abacus == nullptr) {
        return;
    }
    const bool japanese = Japanese();
    const int wrong = LessonCheck::WrongPlace(*Abacus, static_cast<std::uint64_t>(target));
    if (wrong >= 0) {
        Write(FeedbackText, LessonCheck::NotYet(wrong, japanese));
        // The check counts places from the ones place, while marks count rods: place 2 with the
        // ones rod at index 4 marks rod 6.
        MarkRod(wrong + Abacus->onesPlaceIndex);
        return;
    }
    if (static_cast<std::size_t>(_step) + 1 < steps.size()) {
        ++_step;
        // ShowStep leaves the feedback alone, so the praise stays visible beside the next step.
        Write(FeedbackText, japanese ? "せいかい！" : "Right!");
        ShowStep();
        return;
    }
    // The index stays on the last step, so this flag is what makes further calls to Next and
    // HandIn do nothing until the window is reopened.
    _finished = true;
    MarkRod(-1);
    Write(FeedbackText, japanese ? "よくできました。レッスン終了です。" : "Well done: the lesson is finished.");
    Show(HandInButton, false);
    if (Record != nullptr) {
        Record->SetBeadsDone();
    }
}

bool BeadsLesson::Japanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
