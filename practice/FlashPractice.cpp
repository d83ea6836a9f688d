/*
 * Takes the learner through flash practice as a chain of phases: setting, countdown, flashing,
 * answer and result. Show is the place where windows are switched, and it also halts the countdown
 * and the player when a phase outside the run begins. Settings pass through SetSetting, which
 * clamps them and finds their level. StartRun draws new numbers while Replay keeps the old ones;
 * both go on to BeginCountDown. The events hooked up in Start then lead from the countdown to the
 * player and from the player to the answer, which HandIn checks.
 */
#include "practice/FlashPractice.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "practice/FlashLevels.h"
#include "practice/FlashNumbers.h"
#include "practice/FlashPlayer.h"
#include "practice/FlashRecordData.h"
#include "practice/PracticeViews.h"
#include "questions/InputAnswerPanel.h"
#include "questions/WaitReadyWindow.h"
#include "storage/SoundEffectMng.h"
#include "ui/LocalityController.h"
#include "ui/NumberFormat.h"

#include <cstdlib>

namespace {

using PracticeViews::ShowPanel;
using PracticeViews::Write;

/// Digits the keypad takes: thirty numbers of four digits sum to six.
constexpr int ANSWER_DIGITS = 6;
/// Numbers per line of the result's list.
constexpr int NUMBERS_PER_LINE = 5;

// Whole-number arithmetic keeps the one decimal exact: 16 reads "1.6" and 50 reads "5.0".
std::string Tenths(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

} // namespace

void FlashPractice::Start() {
    if (Player != nullptr) {
        Player->onShowEvent().AddListener([this](int index) { OnShow(index); });
        Player->onFinishedEvent().AddListener([this] { Show(Phase::Answer); });
    }
    if (WaitReady != nullptr) {
        WaitReady->onFinishWaitReadyEvent().AddListener([this] {
            // The countdown starts the player only if the phase is still Ready, so a finish that
            // comes in any other phase does nothing.
            if (_phase == Phase::Ready && Player != nullptr) {
                _phase = Phase::Flashing;
                Player->Play(static_cast<int>(_numbers.size()), _setting.Seconds());
            }
        });
    }
    if (Keypad != nullptr) {
        Keypad->SetMaxDigit(ANSWER_DIGITS);
    }
    Show(Phase::Closed);
}

void FlashPractice::Update() {
    // The text is written only when the keypad's value has changed since the last frame that wrote
    // it.
    if (_phase != Phase::Answer || Keypad == nullptr || Keypad->GetValue() == _shownAnswer) {
        return;
    }
    _shownAnswer = Keypad->GetValue();
    Write(AnswerText, FormatGrouped(_shownAnswer));
}

bool FlashPractice::AtRest() const {
    // The same condition under which Update returns early. The two must stay alike, or a typed
    // digit could go unshown while this reports rest.
    return _phase != Phase::Answer || Keypad == nullptr || Keypad->GetValue() == _shownAnswer;
}

void FlashPractice::OpenWindow() {
    const int passed = Record != nullptr ? Record->GetPassedLevel() : 0;
    // Offers the level after the highest passed: 0 passed gives level 1, and with 20 passed the
    // clamp keeps 21 at 20.
    _level = FlashLevels::Clamp(passed + 1);
    SetSetting(FlashLevels::Of(_level));
    Show(Phase::Setting);
}

void FlashPractice::CloseWindow() {
    Show(Phase::Closed);
}

void FlashPractice::StepLevel(int step) {
    // Level 0 stands for the learner's own setting and steps as if from level 1, so +1 leads to
    // level 2 and -1 to level 1.
    const int from = _level == 0 ? 1 : _level;
    _level = FlashLevels::Clamp(from + step);
    SetSetting(FlashLevels::Of(_level));
}

void FlashPractice::StepDigits(int step) {
    FlashSetting next = _setting;
    // The step may overshoot here, because SetSetting clamps the copy before it is kept.
    next.digits += step;
    SetSetting(next);
}

void FlashPractice::StepCount(int step) {
    FlashSetting next = _setting;
    next.count += step;
    SetSetting(next);
}

void FlashPractice::StepTime(int step) {
    FlashSetting next = _setting;
    next.tenths += step;
    SetSetting(next);
}

void FlashPractice::ToggleSubtraction() {
    FlashSetting next = _setting;
    next.subtraction = !next.subtraction;
    SetSetting(next);
}

void FlashPractice::SetSetting(const FlashSetting& setting) {
    _setting = setting.Clamped();
    // Looked up from the clamped setting, so a setting reached by single steps still counts as a
    // level when it equals a ladder entry, and becomes 0 otherwise.
    _level = FlashLevels::LevelOf(_setting);
    ShowSetting();
}

void FlashPractice::StartRun() {
    if (_phase == Phase::Closed) {
        return;
    }
    // Drawn before the countdown and kept in the member, which the player's indexes, the total and
    // Replay all refer to.
    _numbers = FlashNumbers::Draw(_setting);
    BeginCountDown();
}

void FlashPractice::Replay() {
    if (_phase == Phase::Closed || _numbers.empty()) {
        return;
    }
    BeginCountDown();
}

void FlashPractice::BeginCountDown() {
    // Ready must be set before the countdown starts, since its listener starts the player in no
    // other phase. Without a countdown the phase goes straight to Flashing; Show isn't needed
    // again, as both phases use the same window.
    Show(Phase::Ready);
    if (WaitReady != nullptr) {
        WaitReady->StartWaitReady();
    } else if (Player != nullptr) {
        _phase = Phase::Flashing;
        Player->Play(static_cast<int>(_numbers.size()), _setting.Seconds());
    }
}

void FlashPractice::OnShow(int index) {
    if (_phase != Phase::Flashing) {
        return;
    }
    // The player sends -1 for the blank between numbers, which clears the text and plays no tick.
    if (index < 0 || index >= static_cast<int>(_numbers.size())) {
        Write(NumberText, "");
        return;
    }
    const int number = _numbers[static_cast<std::size_t>(index)];
    // A subtracted number reads with its minus sign, in the sign's full-width form in Japanese.
    const std::string sign = number < 0 ? (Japanese() ? "−" : "-") : "";
    Write(NumberText, sign + FormatGrouped(std::abs(number)));
    if (SoundEffectMng* sound = SoundEffectMng::Find(*this)) {
        sound->PlayOneShot(TICK_SOUND);
    }
}

void FlashPractice::HandIn() {
    // Handing in moves the phase to Result, so a second press does nothing. Without a keypad the
    // answer counts as 0.
    if (_phase != Phase::Answer) {
        return;
    }
    const int answer = Keypad != nullptr ? Keypad->GetValue() : 0;
    _lastCorrect = answer == FlashNumbers::Total(_numbers);
    // An own setting has level 0 and leaves the record as it is.
    if (_lastCorrect && _level > 0 && Record != nullptr) {
        Record->SetPassedLevel(_level);
    }
    ShowResult();
    Show(Phase::Result);
}

void FlashPractice::ShowResult() {
    const bool japanese = Japanese();
    if (Mark != nullptr) {
        Mark->SetSprite(_lastCorrect ? (japanese ? platform::Sprite::Ring : platform::Sprite::Check)
                                     : platform::Sprite::Cross);
    }
    // The keypad still holds the handed-in number, because Show resets it only on entering Answer.
    const int typed = Keypad != nullptr ? Keypad->GetValue() : 0;
    const std::string right = FormatGrouped(FlashNumbers::Total(_numbers));
    Write(RightAnswerText, japanese ? "正しい答え " + right + "\nあなたの答え " + FormatGrouped(typed)
                                    : "Right answer " + right + "\nYour answer " + FormatGrouped(typed));
    std::string list;
    for (std::size_t i = 0; i < _numbers.size(); ++i) {
        const int number = _numbers[i];
        // The first number gets no sign, which is enough because the draw never makes it negative.
        // 3, 8 and -2 read "3 + 8 − 2", and the sixth number starts a new line.
        if (i > 0) {
            list += i % NUMBERS_PER_LINE == 0 ? "\n" : " ";
            list += number < 0 ? "− " : "+ ";
        }
        list += FormatGrouped(std::abs(number));
    }
    Write(NumbersText, list);
}

void FlashPractice::ShowSetting() {
    const bool japanese = Japanese();
    Write(LevelText, _level == 0 ? (japanese ? "じぶんで決める" : "Your own")
                                 : (japanese ? "レベル " : "Level ") + std::to_string(_level));
    const int passed = Record != nullptr ? Record->GetPassedLevel() : 0;
    Write(PassedText,
          passed == 0 ? (japanese ? "合格したレベルはまだありません" : "No level passed yet")
                      : (japanese ? "合格したレベル " : "Highest level passed: ") + std::to_string(passed));
    const std::string digits = std::to_string(_setting.digits);
    Write(DigitsText, japanese ? digits + "けた" : digits + (_setting.digits == 1 ? " digit" : " digits"));
    const std::string count = std::to_string(_setting.count);
    Write(CountText, japanese ? count + "口" : count + " numbers");
    Write(TimeText, japanese ? Tenths(_setting.tenths) + "秒" : Tenths(_setting.tenths) + " s");
    Write(SubtractionText, japanese ? (_setting.subtraction ? "ひき算あり" : "ひき算なし")
                                    : (_setting.subtraction ? "Subtraction on" : "Subtraction off"));
}

void FlashPractice::Show(Phase phase) {
    // Leaving the run must stop both sources of events: a player left going after the window
    // closed would reach its finish and open the answer window. Stop itself raises no finish.
    if (phase != Phase::Ready && phase != Phase::Flashing) {
        if (WaitReady != nullptr && WaitReady->isStartWaiting()) {
            WaitReady->StopWaitReady();
        }
        if (Player != nullptr) {
            Player->Stop();
        }
    }
    _phase = phase;
    ShowPanel(SettingWindow, phase == Phase::Setting);
    ShowPanel(RunWindow, phase == Phase::Ready || phase == Phase::Flashing);
    ShowPanel(AnswerWindow, phase == Phase::Answer);
    ShowPanel(ResultWindow, phase == Phase::Result);
    if (phase == Phase::Ready) {
        Write(NumberText, "");
    }
    if (phase == Phase::Answer && Keypad != nullptr) {
        Keypad->Reset();
        // Stands for nothing shown yet, so that Update writes the reset keypad's value over the
        // text of the last run.
        _shownAnswer = -1;
    }
    // Written anew on each entry, so that a level passed since then appears.
    if (phase == Phase::Setting) {
        ShowSetting();
    }
}

bool FlashPractice::Japanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
