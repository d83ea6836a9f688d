/*
 * Runs a round as a set of phases, where Show is the one place that changes the phase and with it
 * the visible panels. StartRound begins the round and NextItem deals each item, going to Showing
 * when the learner reads and to Setting when the learner places the beads. In Showing, Update
 * times the number, clears the abacus and moves on to Answer. HandIn takes the answer and calls
 * NextItem again, until the round is finished and its score is recorded and shown.
 */
#include "practice/ReadingPractice.h"

#include "abacus/Soroban.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "practice/PracticeViews.h"
#include "practice/ReadingRecordData.h"
#include "questions/InputAnswerPanel.h"
#include "ui/LocalityController.h"
#include "ui/NumberFormat.h"

using PracticeViews::ShowPanel;
using PracticeViews::Write;

void ReadingPractice::Start() {
    if (Keypad != nullptr) {
        Keypad->SetMaxDigit(ReadingSetting::MAX_DIGITS);
    }
    Show(Phase::Closed);
}

void ReadingPractice::Update() {
    if (_phase == Phase::Showing) {
        // The time counts from the moment the beads stand at the number.
        if (Abacus != nullptr && (Abacus->isAutoAddProc || Abacus->isAutoSubProc)) {
            return;
        }
        _held += DeltaTime();
        // The small slack keeps rounding in the summed frame times from costing an extra frame:
        // for 2.0 s, a sum of 1.99995 already counts as full.
        if (_held + 1e-4F < static_cast<float>(_setting.Seconds())) {
            return;
        }
        // Cleared before the keypad appears, so the number can't be read off while typing.
        if (Abacus != nullptr) {
            Abacus->ResetSoroban();
        }
        Show(Phase::Answer);
        return;
    }
    if (_phase != Phase::Answer || Keypad == nullptr || Keypad->GetValue() == _shownAnswer) {
        return;
    }
    _shownAnswer = Keypad->GetValue();
    Write(AnswerText, FormatGrouped(_shownAnswer));
}

bool ReadingPractice::AtRest() const {
    if (_phase == Phase::Showing) {
        return false;
    }
    // The same comparison as in Update: a difference means the label is still to be written on the
    // next frame.
    return _phase != Phase::Answer || Keypad == nullptr || Keypad->GetValue() == _shownAnswer;
}

void ReadingPractice::OpenWindow() {
    SetSetting(_setting);
    Show(Phase::Choosing);
}

void ReadingPractice::CloseWindow() {
    // In Showing the beads stand at a number this practice put there, or are moving to it, so
    // closing takes it away.
    if (_phase == Phase::Showing && Abacus != nullptr) {
        Abacus->ResetSoroban();
    }
    Show(Phase::Closed);
}

void ReadingPractice::BackToSetting() {
    Show(Phase::Choosing);
}

void ReadingPractice::ToggleMode() {
    ReadingSetting next = _setting;
    next.setMode = !next.setMode;
    if (!next.setMode) {
        // Set has no showing time, so going back to Read starts from the default time instead of
        // whatever Set left in the field.
        next.tenths = ReadingSetting{}.tenths;
    }
    SetSetting(next);
}

void ReadingPractice::StepDigits(int step) {
    ReadingSetting next = _setting;
    next.digits += step;
    SetSetting(next);
}

void ReadingPractice::StepTime(int step) {
    if (_setting.setMode) {
        return;
    }
    ReadingSetting next = _setting;
    next.tenths += step * ReadingSetting::TENTHS_STEP;
    SetSetting(next);
}

void ReadingPractice::SetSetting(const ReadingSetting& setting) {
    _setting = setting.Clamped();
    ShowSetting();
}

void ReadingPractice::StartRound() {
    // A round can start from the settings or straight from the result, but not while the practice
    // is closed.
    if (_phase == Phase::Closed) {
        return;
    }
    _round.Begin(_setting);
    if (Abacus != nullptr) {
        Abacus->UnLockSoroban();
    }
    NextItem();
}

void ReadingPractice::NextItem() {
    // Every item starts from a cleared abacus. In Read, AddValue adds to what stands there, so
    // beads left over would show a wrong number.
    if (Abacus != nullptr) {
        Abacus->ResetSoroban();
    }
    if (_round.Finished()) {
        if (Record != nullptr) {
            // Recorded before ShowResult, which asks the record for the best and so already counts
            // this round.
            Record->SetScore(_setting, _round.Score());
        }
        ShowResult();
        Show(Phase::Result);
        return;
    }
    const bool japanese = Japanese();
    const std::string counter =
        std::to_string(_round.Answered() + 1) + " / " + std::to_string(ReadingRound::ITEMS);
    Write(CounterText, counter);
    if (_setting.setMode) {
        Write(PromptText, japanese ? "この数をそろばんに置いてください" : "Set this number on the abacus");
        Write(TargetText, FormatGrouped(_round.Current()));
        Show(Phase::Setting);
        return;
    }
    Write(PromptText, japanese ? "そろばんの数を読んでください" : "Read the number on the abacus");
    Write(TargetText, "");
    // The time starts afresh for each number; otherwise the second one would be cleared as soon as
    // its beads arrived.
    _held = 0.0F;
    if (Abacus != nullptr) {
        Abacus->AddValue(_round.Current(), BEAD_MOVE_TIME);
    }
    Show(Phase::Showing);
}

void ReadingPractice::HandIn() {
    if (_phase == Phase::Answer) {
        _round.Answer(Keypad != nullptr ? Keypad->GetValue() : 0);
    } else if (_phase == Phase::Setting) {
        // The abacus must be read here, before NextItem clears it.
        _round.Answer(Abacus != nullptr ? Abacus->GetValue() : 0);
    } else {
        // In any other phase there is no item waiting for an answer, so a stray hand-in neither
        // answers nor skips one.
        return;
    }
    NextItem();
}

void ReadingPractice::ShowResult() {
    const bool japanese = Japanese();
    // Without a record, this round's own score stands in as the best.
    const int best = Record != nullptr ? Record->GetBest(_setting) : _round.Score();
    Write(ScoreText, (japanese ? "10問中 " : "Score ") + std::to_string(_round.Score()) +
                         (japanese ? " 問正解" : " / 10"));
    std::string items;
    for (std::size_t i = 0; i < _round.numbers().size(); ++i) {
        const int number = _round.numbers()[i];
        const int answer = _round.answers()[i];
        if (i > 0) {
            // Puts two items on a line: a gap comes before item 1, a line break before item 2. A
            // 47 answered as 42 reads "47 × 42".
            items += i % 2 == 0 ? "\n" : "      ";
        }
        items += FormatGrouped(number) + (answer == number ? " ○" : " × " + FormatGrouped(answer));
    }
    Write(ItemsText, items);
    Write(ResultBestText,
          (japanese ? "この設定のベスト " : "Best for this setting: ") + std::to_string(best));
}

void ReadingPractice::ShowSetting() {
    const bool japanese = Japanese();
    Write(ModeText, _setting.setMode ? (japanese ? "そろばんに置く" : "Set the abacus")
                                     : (japanese ? "そろばんを読む" : "Read the abacus"));
    const std::string digits = std::to_string(_setting.digits);
    Write(DigitsText, japanese ? digits + "けた" : digits + (_setting.digits == 1 ? " digit" : " digits"));
    // Whole-number arithmetic gives the one decimal: 25 tenths read "2.5".
    const std::string time =
        std::to_string(_setting.tenths / 10) + "." + std::to_string(_setting.tenths % 10);
    Write(TimeText, _setting.setMode ? "−" : (japanese ? time + "秒" : time + " s"));
    // A missing record counts like a setting never played, as both give -1.
    const int best = Record != nullptr ? Record->GetBest(_setting) : -1;
    Write(BestText,
          best < 0 ? (japanese ? "この設定はまだやっていません" : "Not played at this setting yet")
                   : (japanese ? "この設定のベスト " : "Best for this setting: ") + std::to_string(best));
}

void ReadingPractice::Show(Phase phase) {
    _phase = phase;
    ShowPanel(SettingWindow, phase == Phase::Choosing);
    ShowPanel(ItemWindow, phase == Phase::Showing || phase == Phase::Setting);
    ShowPanel(HandInPanel, phase == Phase::Setting);
    ShowPanel(AnswerWindow, phase == Phase::Answer);
    ShowPanel(ResultWindow, phase == Phase::Result);
    if (phase == Phase::Answer && Keypad != nullptr) {
        Keypad->Reset();
        // No keypad value of zero or more equals -1, so the next Update writes the label even if
        // the value matches the previous item's answer.
        _shownAnswer = -1;
    }
    if (phase == Phase::Choosing) {
        // Written again on each return, so a best gained in the last round appears.
        ShowSetting();
    }
}

bool ReadingPractice::Japanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
