/*
 * Runs a complement lesson in two halves: example moves played on a locked abacus, then sums the
 * learner works on an unlocked one. Update plays each example through StepMove, a frame at a time,
 * with _part as the position in the move and -1 once it is over and "Next" may go on. In the
 * second half HandIn takes each sum twice, first for its start number and then for its result,
 * until the last one finishes the lesson and is recorded. Closing during the examples leaves the
 * abacus to be cleared and unlocked once its beads are still.
 */
#include "practice/ComplementLesson.h"

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/ui/Text.h"
#include "practice/LessonCheck.h"
#include "practice/LessonRecordData.h"
#include "practice/PracticeViews.h"
#include "practice/RodMarks.h"
#include "ui/LocalityController.h"

#include <cstdint>
#include <string>

using PracticeViews::ShowPanel;
using PracticeViews::Write;

namespace {

constexpr int FIVE = 5;
constexpr int TEN = 10;
constexpr int ONE_BEADS = 4;

/// Puts the abacus on `value` at once and silently, as a lesson's start number stands before its
/// move; only on an abacus whose beads are not moving.
void PutNumber(Soroban& abacus, int value) {
    // Clears first, because only the rods that get a digit are written below. Digits go from the
    // ones rod upwards: 12 puts 2 on the ones rod and 1 on the next.
    abacus.ResetSoroban();
    for (int i = abacus.onesPlaceIndex; i < abacus.DigitNum && value > 0; ++i) {
        const int digit = value % TEN;
        value /= TEN;
        SorobanParts& rod = abacus.Rod(i);
        rod.SetValue(digit);
        // The one-beads in use are the digit's remainder by five: 7 flags beads 0 and 1, while 5
        // flags none.
        for (int j = 0; j < digit % FIVE && j < ONE_BEADS; ++j) {
            rod.OneBead(j).setAddForce(true);
        }
    }
}

/// "3 + 4", "12 − 9".
std::string SumLine(int start, int change) {
    return std::to_string(start) + (change >= 0 ? " + " : " − ") + std::to_string(change >= 0 ? change : -change);
}

} // namespace

// A missing abacus counts as not busy, so callers still need their own null check before using it.
bool ComplementLesson::AbacusBusy() const {
    return Abacus != nullptr && (Abacus->isAutoAddProc || Abacus->isAutoSubProc || Abacus->isGohasanPlaying());
}

void ComplementLesson::Update() {
    // Tidying comes first: until it is done, no move may be started on the abacus.
    if (_tidy) {
        TidyWhenStill();
        return;
    }
    if (isShowingMove()) {
        StepMove();
    }
}

// Called once on closing and then from Update each frame until no automatic add or subtract is
// running.
void ComplementLesson::TidyWhenStill() {
    if (Abacus == nullptr || Abacus->isAutoAddProc || Abacus->isAutoSubProc) {
        return;
    }
    // Dropped before the locks are looked at, so that finding one rod unlocked also ends the
    // tidying for good.
    _tidy = false;
    for (int i = 0; i < Abacus->DigitNum; ++i) {
        if (!Abacus->isLockedDigit(i)) {
            return; // Another screen has set locks of its own meanwhile: the abacus is its now.
        }
    }
    // A clearing under way leaves the abacus at 0 itself, and free when it ends.
    if (!Abacus->isGohasanPlaying()) {
        Abacus->ResetSoroban();
    }
    Abacus->UnLockSoroban();
}

bool ComplementLesson::AtRest() const {
    return !_tidy && !isShowingMove();
}

// Does at most one thing a frame. Part 0 puts the start number down, part n plays the move's n-th
// amount, and -1 means the move is over.
void ComplementLesson::StepMove() {
    // With nothing to play on, "Next" appears at once; otherwise the learner would be stuck on
    // this step.
    if (Abacus == nullptr) {
        _part = -1;
        ShowPanel(NextButton, true);
        return;
    }
    if (Abacus->isGohasanPlaying()) {
        // A clearing sweeps the move away: it is shown again from its start once the clearing ends.
        _part = 0;
        return;
    }
    // The pause below is not counted down while beads move, so it is a true rest between the end
    // of one part and the start of the next.
    if (AbacusBusy()) {
        return;
    }
    const ComplementDemoStep& step = ComplementLessonOf(_kind).demo[static_cast<std::size_t>(_demoStep)];
    if (_part == 0) {
        PutNumber(*Abacus, step.start);
        _wait = START_PAUSE;
        _part = 1;
        return;
    }
    _wait -= DeltaTime();
    if (_wait > 0.0F) {
        return;
    }
    // The move ends at the first zero or at the end of the array. With parts 5 and -1, part 1 adds
    // 5, part 2 takes 1 away, and part 3 finds nothing left and shows "Next".
    const auto index = static_cast<std::size_t>(_part - 1);
    if (index < step.parts.size() && step.parts[index] != 0) {
        Abacus->AddValue(step.parts[index], BEAD_MOVE_TIME);
        _wait = PART_PAUSE;
        ++_part;
        return;
    }
    _part = -1;
    ShowPanel(NextButton, true);
}

void ComplementLesson::OpenWindow(ComplementLessonKind kind) {
    _kind = kind;
    _phase = Phase::Watching;
    _demoStep = 0;
    // Cancels a tidying still pending from an earlier close, which would otherwise clear and
    // unlock the abacus in the middle of the new examples.
    _tidy = false;
    _sums.clear();
    _sum = 0;
    if (Abacus != nullptr) {
        Abacus->LockSoroban(0);
    }
    Write(TitleText, Japanese() ? ComplementLessonOf(kind).japanese : ComplementLessonOf(kind).english);
    Write(FeedbackText, "");
    ShowPanel(Panel, true);
    ShowDemoStep();
}

void ComplementLesson::CloseWindow() {
    // Only the examples lock the rods. From the sums on the abacus is already unlocked, and the
    // learner's number is left standing.
    if (_phase == Phase::Watching && Abacus != nullptr) {
        // The rods stay locked until a move under way has ended, which the abacus must not be
        // disturbed in.
        _tidy = true;
        TidyWhenStill();
    }
    _phase = Phase::Closed;
    _part = -1;
    MarkRod(-1);
    ShowPanel(Panel, false);
}

void ComplementLesson::ShowProgress() {
    const bool japanese = Japanese();
    for (std::size_t i = 0; i < DoneTexts.size(); ++i) {
        // The texts must stand in ComplementLessonKind's order, as the index is cast to the kind.
        // Without a record no lesson shows as done.
        const bool done = Record != nullptr && Record->IsComplementDone(static_cast<ComplementLessonKind>(i));
        Write(DoneTexts[i], done ? (japanese ? "済み" : "Done") : "");
    }
}

void ComplementLesson::ShowDemoStep() {
    const auto demo = ComplementLessonOf(_kind).demo;
    const ComplementDemoStep& step = demo[static_cast<std::size_t>(_demoStep)];
    const bool japanese = Japanese();
    Write(CounterText, (japanese ? "見本 " : "Watch ") + std::to_string(_demoStep + 1) + " / " +
                           std::to_string(demo.size()));
    Write(SumText, SumLine(step.start, step.change));
    Write(StepText, japanese ? step.japanese : step.english);
    ShowPanel(NextButton, false);
    ShowPanel(HandInButton, false);
    // Hands the step to Update, which plays it from the start number.
    _part = 0;
    _wait = 0.0F;
}

// Ignored until the example has played to its end, so a move cannot be skipped or cut short.
void ComplementLesson::Next() {
    if (_phase != Phase::Watching || _part >= 0) {
        return;
    }
    if (static_cast<std::size_t>(_demoStep) + 1 < ComplementLessonOf(_kind).demo.size()) {
        ++_demoStep;
        ShowDemoStep();
        return;
    }
    StartSums();
}

void ComplementLesson::StartSums() {
    _sums = ComplementSums::Draw(ComplementLessonOf(_kind));
    _sum = 0;
    if (Abacus != nullptr) {
        Abacus->UnLockSoroban();
    }
    ShowPanel(NextButton, false);
    ShowPanel(HandInButton, true);
    Write(FeedbackText, Japanese() ? "こんどは自分で10問やってみましょう。" : "Your turn: ten sums.");
    // Set before ShowSum, which reads the phase to choose its text and to decide whether to clear
    // the abacus.
    _phase = Phase::SettingStart;
    ShowSum();
}

void ComplementLesson::ShowSum() {
    if (static_cast<std::size_t>(_sum) >= _sums.size()) {
        return;
    }
    const ComplementSum& sum = _sums[static_cast<std::size_t>(_sum)];
    const bool japanese = Japanese();
    MarkRod(-1);
    // Each sum is set on a cleared abacus, as a new question is.
    if (_phase == Phase::SettingStart && Abacus != nullptr && !AbacusBusy()) {
        Abacus->ResetSoroban();
    }
    Write(CounterText, (japanese ? "問題 " : "Sum ") + std::to_string(_sum + 1) + " / " +
                           std::to_string(_sums.size()));
    Write(SumText, SumLine(sum.start, sum.change));
    const std::string start = std::to_string(sum.start);
    const std::string amount = std::to_string(sum.change >= 0 ? sum.change : -sum.change);
    if (_phase == Phase::SettingStart) {
        Write(StepText, japanese ? start + "を置いて「答える」を押しましょう。" : "Set " + start + ", then hand it in.");
    } else if (sum.change >= 0) {
        Write(StepText, japanese ? amount + "をたして、答えを出しましょう。" : "Now add " + amount + " and hand in the answer.");
    } else {
        Write(StepText,
              japanese ? amount + "をひいて、答えを出しましょう。" : "Now take away " + amount + " and hand in the answer.");
    }
}

void ComplementLesson::HandIn() {
    const bool sumStep = _phase == Phase::SettingStart || _phase == Phase::WorkingChange;
    if (!sumStep || Abacus == nullptr || Abacus->isGohasanPlaying() ||
        static_cast<std::size_t>(_sum) >= _sums.size()) {
        return;
    }
    const ComplementSum& sum = _sums[static_cast<std::size_t>(_sum)];
    // For 12 − 9 the abacus must show 12 at the first hand-in and 3 at the second.
    const int target = _phase == Phase::SettingStart ? sum.start : sum.start + sum.change;
    const bool japanese = Japanese();
    const int wrong = LessonCheck::WrongPlace(*Abacus, static_cast<std::uint64_t>(target));
    // A negative result means the number is right. Otherwise it is a place counted from the ones,
    // and adding onesPlaceIndex turns it into the rod index the marks use.
    if (wrong >= 0) {
        Write(FeedbackText, LessonCheck::NotYet(wrong, japanese));
        MarkRod(wrong + Abacus->onesPlaceIndex);
        return;
    }
    // ShowSum does not touch the feedback, so this stays visible beside the next instruction.
    Write(FeedbackText, japanese ? "せいかい！" : "Right!");
    if (_phase == Phase::SettingStart) {
        _phase = Phase::WorkingChange;
        ShowSum();
        return;
    }
    if (static_cast<std::size_t>(_sum) + 1 < _sums.size()) {
        ++_sum;
        _phase = Phase::SettingStart;
        ShowSum();
        return;
    }
    // From here HandIn ignores further presses, so the lesson is recorded once per run.
    _phase = Phase::Finished;
    MarkRod(-1);
    Write(FeedbackText, japanese ? "よくできました。レッスン終了です。" : "Well done: the lesson is finished.");
    ShowPanel(HandInButton, false);
    if (Record != nullptr) {
        Record->SetComplementDone(_kind);
    }
}

void ComplementLesson::MarkRod(int rod) {
    ShowRodMark(WrongRodMarks, rod);
}

bool ComplementLesson::Japanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
