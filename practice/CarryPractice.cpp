/*
 * Runs rounds of column practice through four phases: a closed window, choosing a setting, working
 * a column and seeing it marked. Show stores the phase and derives from it which panels and
 * buttons are visible, while StartColumns, HandIn and NextColumn check the phase first, so a press
 * at the wrong moment changes nothing. A drawn column is written out as text, compared as a sum
 * with the abacus's value, counted in the tally, and then replaced by the next one under the same
 * setting.
 */
#include "practice/CarryPractice.h"

#include "abacus/Soroban.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "practice/CarryColumns.h"
#include "practice/PracticeViews.h"
#include "ui/LocalityController.h"
#include "ui/NumberFormat.h"

#include <cstdlib>
#include <numeric>
#include <string>

using PracticeViews::ShowPanel;
using PracticeViews::Write;

namespace {

struct ModeTexts {
    const char* name;
    const char* explanation;
};

/// Each mode's name and what its columns ask, in CarryMode's order: Japanese, then English. The
/// English names are the words the modes are asked for by. The complements are named ほすう, which
/// covers taking away as well as adding (合成 would be adding alone); the first mode leaves out the
/// five-bead's complements too, which no carrying (くり上がりなし) would not say.
constexpr ModeTexts JAPANESE[CARRY_MODE_COUNT] = {
    {"ほすうなし", "玉をそのまま入れたり、はらったりするだけ"},
    {"5のほすうだけ", "5玉をつかう5のほすう。くり上がりはなし"},
    {"10のほすう", "となりのけたにくり上がる・くり下がる10のほすう"},
    {"なんでも", "5のほすうも10のほすうも、両方を一度に使うものも"},
};
constexpr ModeTexts ENGLISH[CARRY_MODE_COUNT] = {
    {"no carrying", "Every step goes straight onto the rods"},
    {"5-complements only", "Through the five-bead, never to the next rod"},
    {"10-complements", "Carrying to and borrowing from the next rod"},
    {"any", "Any move: 5- and 10-complements, and both at once"},
};

// A mode outside the table reads row 0, the same fallback as CarrySetting::Clamped, so the index
// never runs past the arrays.
const ModeTexts& TextsOf(CarryMode mode, bool japanese) {
    const auto index = static_cast<std::size_t>(mode) < CARRY_MODE_COUNT ? static_cast<std::size_t>(mode) : 0;
    return japanese ? JAPANESE[index] : ENGLISH[index];
}

std::string DigitsLabel(int digits, bool japanese) {
    const std::string count = std::to_string(digits);
    return japanese ? count + "けた" : count + (digits == 1 ? " digit" : " digits");
}

std::string LinesLabel(int lines, bool japanese) {
    return std::to_string(lines) + (japanese ? "口" : " lines");
}

} // namespace

const char* CarryPractice::ModeName(CarryMode mode, bool japanese) {
    return TextsOf(mode, japanese).name;
}

void CarryPractice::Start() {
    Show(Phase::Closed);
}

void CarryPractice::OpenWindow() {
    Show(Phase::Choosing);
}

void CarryPractice::CloseWindow() {
    Show(Phase::Closed);
}

// Ignored while closed, so that going back cannot open the window; from any other phase it drops
// the column being worked without counting it.
void CarryPractice::BackToSetting() {
    if (_phase != Phase::Closed) {
        Show(Phase::Choosing);
    }
}

void CarryPractice::ChooseMode(CarryMode mode) {
    CarrySetting next = _setting;
    next.mode = mode;
    SetSetting(next);
}

// May step past the range, since SetSetting pulls it back: at 3 digits, +1 gives 4 and is clamped
// to 3 again.
void CarryPractice::StepDigits(int step) {
    CarrySetting next = _setting;
    next.digits += step;
    SetSetting(next);
}

void CarryPractice::StepLines(int step) {
    CarrySetting next = _setting;
    next.lines += step;
    SetSetting(next);
}

// The mode, digits and lines all change through here, so the stored setting stays in range and the
// window shows the clamped values, not the requested ones.
void CarryPractice::SetSetting(const CarrySetting& setting) {
    _setting = setting.Clamped();
    ShowSetting();
}

void CarryPractice::StartColumns() {
    if (_phase == Phase::Closed) {
        return;
    }
    // Zeroed before NextColumn, whose ShowColumn already writes the tally.
    _answered = 0;
    _right = 0;
    if (Abacus != nullptr) {
        Abacus->UnLockSoroban();
    }
    // NextColumn only runs from Marked. The phase is set directly instead of through Show, so the
    // mark and "Next" of a column that does not exist are not shown.
    _phase = Phase::Marked;
    NextColumn();
}

// Leaves Working at once, so a second press cannot count the same column twice. The result and
// tally are updated before ShowFeedback, which reads both.
void CarryPractice::HandIn() {
    if (_phase != Phase::Working) {
        return;
    }
    // Without an abacus the answer counts as 0.
    const int answer = Abacus != nullptr ? Abacus->GetValue() : 0;
    _lastCorrect = answer == Total();
    ++_answered;
    _right += _lastCorrect ? 1 : 0;
    Show(Phase::Marked);
    ShowFeedback(answer);
}

void CarryPractice::NextColumn() {
    if (_phase != Phase::Marked) {
        return;
    }
    if (Abacus != nullptr) {
        // The column is worked from 0, so the answer of the one before must be gone first.
        Abacus->ResetSoroban();
    }
    _column = CarryColumns::Draw(_setting);
    Show(Phase::Working);
}

int CarryPractice::Total() const {
    // An int is ample: ten lines of at most 999 come to 9990. An empty column gives 0.
    return std::accumulate(_column.begin(), _column.end(), 0);
}

void CarryPractice::ShowSetting() {
    const bool japanese = Japanese();
    for (std::size_t i = 0; i < ModeFaces.size(); ++i) {
        const bool chosen = i == static_cast<std::size_t>(_setting.mode);
        if (ModeFaces[i] != nullptr) {
            ModeFaces[i]->SetColor((chosen ? ChosenFace : OpenFace).ToColor());
        }
        // Inside the class, ModeTexts means the member array of labels, which hides the struct of
        // the same name above. It has the same length as ModeFaces, so one index serves both.
        if (ModeTexts[i] != nullptr) {
            ModeTexts[i]->SetColor((chosen ? ChosenInk : OpenInk).ToColor());
        }
    }
    Write(ExplainText, TextsOf(_setting.mode, japanese).explanation);
    Write(DigitsText, DigitsLabel(_setting.digits, japanese));
    Write(LinesText, LinesLabel(_setting.lines, japanese));
}

void CarryPractice::ShowColumn() {
    const bool japanese = Japanese();
    Write(SummaryText, std::string(TextsOf(_setting.mode, japanese).name) + (japanese ? "・" : " · ") +
                           DigitsLabel(_setting.digits, japanese) + (japanese ? "・" : " · ") +
                           LinesLabel(_setting.lines, japanese));
    std::string lines;
    for (const int line : _column) {
        if (!lines.empty()) {
            lines += "\n";
        }
        // The sign is written here and the magnitude formatted alone, so a line of -12 becomes
        // "−12" with a single sign. The first line is never negative and stands without one.
        lines += (line < 0 ? "−" : "") + FormatGrouped(std::abs(line));
    }
    Write(ColumnText, lines);
    Write(FeedbackText, japanese ? "そろばんで計算して、\n答えを置いたら\n「答える」"
                                 : "Work it on the abacus,\nthen hand in\nthe total");
    ShowTally();
}

void CarryPractice::ShowFeedback(int answer) {
    const bool japanese = Japanese();
    if (Mark != nullptr) {
        // A right answer gets a ring in Japanese and a check mark otherwise; a wrong one gets a
        // cross in both.
        Mark->SetSprite(_lastCorrect ? (japanese ? platform::Sprite::Ring : platform::Sprite::Check)
                                     : platform::Sprite::Cross);
    }
    const std::string total = FormatGrouped(Total());
    if (_lastCorrect) {
        Write(FeedbackText, japanese ? "せいかい！\n答え " + total : "Right!\nThe total is " + total);
    } else {
        const std::string set = FormatGrouped(answer);
        Write(FeedbackText, japanese ? "答えは " + total + "\nそろばんは " + set
                                     : "The total is " + total + "\nThe abacus shows " + set);
    }
    ShowTally();
}

// Blank until a column has been marked, so a new round does not open with a score of 0 out of 0.
void CarryPractice::ShowTally() {
    if (_answered == 0) {
        Write(TallyText, "");
        return;
    }
    const std::string answered = std::to_string(_answered);
    const std::string right = std::to_string(_right);
    Write(TallyText,
          Japanese() ? answered + "問中 " + right + "問正解" : "Right: " + right + " / " + answered);
}

// The feedback on an answer is not written here, because only HandIn has the value handed in; it
// calls ShowFeedback after this.
void CarryPractice::Show(Phase phase) {
    _phase = phase;
    ShowPanel(SettingWindow, phase == Phase::Choosing);
    ShowPanel(ColumnWindow, phase == Phase::Working || phase == Phase::Marked);
    ShowPanel(HandInButton, phase == Phase::Working);
    ShowPanel(NextButton, phase == Phase::Marked);
    ShowPanel(MarkPanel, phase == Phase::Marked);
    // The texts are written again on each entry to the phase, so they follow the language in use
    // at that moment.
    if (phase == Phase::Choosing) {
        ShowSetting();
    }
    if (phase == Phase::Working) {
        ShowColumn();
    }
}

bool CarryPractice::Japanese() const {
    return LocalityController::IsJapaneseFor(*this);
}
