/*
 * Drives the page where a learner picks a grade and starts a test. Picking a grade, coming back to
 * the page and a rearranged screen ask ApplyGradeLock first and measure the abacus only if the
 * grade is open, because both messages share one warning text. OnClickStartButton checks the
 * quota, closes the menu and starts the test. setStar resets the star state, and Update then fills
 * the stars one after another.
 */
#include "grading/SettingWindow.h"

#include "abacus/IAbacusDisplay.h"
#include "abacus/LayoutSettingMenu.h"
#include "ads/RewardData.h"
#include "ads/RewardNoticeWindow.h"
#include "grading/GradeData.h"
#include "grading/GradeExplainText.h"
#include "grading/GradeOrdinal.h"
#include "grading/GradeText.h"
#include "grading/SelectGrade.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "storage/SelectMenuWindow.h"
#include "ui/LocalityController.h"
#include "ui/Misc.h"
#include "ui/SetShownIfPresent.h"

namespace {

using platform::ComponentOf;

} // namespace

void SettingWindow::Start() {
    if (ShownAtStart()) {
        Misc::SetObjectEnable(gameObject());
    } else {
        Misc::SetObjectDisable(gameObject());
    }
    TakeQuestionList();
    WriteExplain(_grade);
    // The :: is needed throughout this code where a member object has the same name as the class
    // of its component. SetGradeButton is used rather than the tap handler, so no sound plays at
    // start.
    if (auto* buttons = ComponentOf<::SelectGrade>(SelectGrade)) {
        buttons->SetGradeButton(_grade);
    }
    // The stored layout must be in place before the abacus is measured.
    if (auto* layout = ComponentOf<::LayoutSettingMenu>(LayoutSettingMenu)) {
        layout->InitLayout();
    }
    CheckAbacus();
    // Writes the caption and starts the stars for the grade set above.
    OpenWindow();
}

void SettingWindow::Update() {
    if (!isStarAnimating) {
        return;
    }
    _time += DeltaTime();
    // Time at or past _starDispTime gives exactly 1, so a long frame cannot overfill a star, and a
    // display time of 0 or less fills it at once. With 0.4 seconds for a star, 0.1 gives 0.25.
    const float f = _starDispTime > 0.0F && _time < _starDispTime ? _time / _starDispTime : 1.0F;
    // An index without an image still uses up its time, so a star count larger than StarImg ends
    // normally instead of reading past the array.
    if (starIndex >= 0 && static_cast<std::size_t>(starIndex) < StarImg.size()) {
        if (auto* star = ComponentOf<platform::Image>(StarImg[static_cast<std::size_t>(starIndex)])) {
            star->SetFillAmount(f);
        }
    }
    if (f >= 1.0F) {
        // Time left over from a long frame is dropped; the next star starts from empty.
        _time = 0.0F;
        starIndex += 1;
        if (starIndex >= starNum) {
            isStarAnimating = false;
        }
    }
}

void SettingWindow::OnClickSelectGradeButton(int grade) {
    if (grade < 1 || grade > LOWEST_GRADE) {
        return;
    }
    // Stored before anything else, as the lock and the abacus check read _grade. A locked grade is
    // stored too, so the page can explain it while the start button is off.
    _grade = grade;
    WriteExplain(_grade);
    if (ApplyGradeLock()) {
        return;
    }
    // Undoes the disabling that an earlier pick of a locked grade may have left.
    SetStartInteractable(true);
    CheckAbacus();
    const ::GradeData* records = Records();
    setStar(records != nullptr ? records->GetGradeStar(_testKind, _grade) : 0);
}

void SettingWindow::OnClickStartButton() {
    // Lower numbers are higher grades, so the quota covers RATIONED_FROM_GRADE and the harder
    // ones. Without a RewardData component no quota applies.
    if (_grade <= RATIONED_FROM_GRADE) {
        if (auto* quota = ComponentOf<::RewardData>(RewardData)) {
            // Asked before counting: a start refused here adds nothing to the count and leaves the
            // menu open behind the notice.
            if (quota->IsContentsLocked()) {
                if (auto* notice = ComponentOf<::RewardNoticeWindow>(RewardNoticeWindow)) {
                    notice->OpenWindow();
                }
                return;
            }
            quota->AddContentsLockCount();
        }
    }
    if (auto* menu = ComponentOf<::SelectMenuWindow>(SelectMenuWindow)) {
        menu->CloseWindow();
    }
    // A run that refuses the grade leaves no test on screen: bring the menu back rather than a blank screen.
    if (!StartQuestion(_grade)) {
        if (auto* menu = ComponentOf<::SelectMenuWindow>(SelectMenuWindow)) {
            menu->OpenWindow();
        }
    }
}

void SettingWindow::OnClickSettingMenuCloseButton() {
    if (!ApplyGradeLock()) {
        CheckAbacus();
    }
}

void SettingWindow::OnScreenArranged() {
    if (!ApplyGradeLock()) {
        CheckAbacus();
    }
}

void SettingWindow::OnSelectedWindow() {
    Misc::SetObjectEnable(gameObject());
    // Records and abacus position may have changed while the page was hidden, so the warning is
    // worked out anew.
    OnClickSettingMenuCloseButton();
}

void SettingWindow::OnDeselectedWindow() {
    Misc::SetObjectDisable(gameObject());
}

void SettingWindow::OpenWindow() {
    const ::GradeData* records = Records();
    if (auto* caption = ComponentOf<::GradeText>(GradeText)) {
        // Without records the caption gets the number just past the lowest grade, which is no
        // grade that can be picked.
        caption->SetGradeText(records != nullptr ? records->GetGrade(_testKind) : LOWEST_GRADE + 1);
    }
    setStar(records != nullptr ? records->GetGradeStar(_testKind, _grade) : 0);
}

void SettingWindow::setStar(int num) {
    isStarAnimating = false;
    _time = 0.0F;
    starNum = num;
    starIndex = 0;
    // All images are emptied first, because the new count may be smaller: going from 3 stars to 1,
    // the other two must not stay filled.
    for (platform::GameObject* object : StarImg) {
        if (auto* star = ComponentOf<platform::Image>(object)) {
            star->SetFillAmount(0.0F);
        }
    }
    // For 0 the images stay empty and Update has nothing to animate.
    if (num > 0) {
        isStarAnimating = true;
    }
}

void SettingWindow::setWaningText(int digit) {
    WriteWarning(AbacusWarningText(LocalityController::IsJapaneseFor(*this), WarnsOfAutomaticInput(), digit));
}

void SettingWindow::setWaningLowGradeText(int grade) {
    WriteWarning(LowGradeWarningText(LocalityController::IsJapaneseFor(*this), grade));
}

std::string SettingWindow::getGradeTextE(int grade) {
    return GradeOrdinal(grade);
}

std::string SettingWindow::AbacusWarningText(bool japanese, bool automaticInput, int digit) {
    const std::string d = std::to_string(digit);
    if (japanese) {
        const std::string prefix = automaticInput ? "そろばんからの自動入力を使用する場合は\r\n" : "";
        return prefix + "一の位から" + d + "桁表示されるよう\r\nそろばんの位置を調整してください。";
    }
    if (automaticInput) {
        return "When using automatic input from the abacus,\r\nadjust the position of the abacus so "
               "that\r\n" +
               d + "digits are displayed from the ones place.";
    }
    return "Adjust the position of the abacus so that\r\n" + d + "digits are displayed from the ones place.";
}

std::string SettingWindow::LowGradeWarningText(bool japanese, int grade) {
    if (japanese) {
        // The grade to pass first has the next higher number: a learner who picks grade 3 is told
        // to pass grade 4.
        return "4級以上は飛び級することはできません。\r\n" + std::to_string(grade) + "級を受けるためには" +
               std::to_string(grade + 1) + "級の合格が必要です。";
    }
    return "4th Grade and above cannot be skipped.\r\nTo take the " + getGradeTextE(grade) +
           " grade,\r\nyou need to pass the " + getGradeTextE(grade + 1) + " grade.";
}

// Returns true when the grade is locked, with the warning, button and stars already set for that
// state. The caller must then skip CheckAbacus, which would hide or overwrite the lock's message.
bool SettingWindow::ApplyGradeLock() {
    const ::GradeData* records = Records();
    const bool passedBelow = records != nullptr && records->IsGradePassed(_testKind, _grade + 1);
    // Grades numbered above LOCKED_FROM_GRADE are open to everyone. For the rest, missing records
    // count as not passed, so the lock holds.
    if (_grade > LOCKED_FROM_GRADE || passedBelow) {
        return false;
    }
    ShowWarning(true);
    SetStartInteractable(false);
    setWaningLowGradeText(_grade);
    setStar(0);
    return true;
}

// This warning is only advice: unlike the grade lock, it leaves the start button as it is. The
// digits needed depend on the grade, so it has to run again whenever _grade changes.
void SettingWindow::CheckAbacus() {
    const int digits = NeedDigits(_grade);
    if (IsAbacusDisplayed(digits)) {
        ShowWarning(false);
    } else {
        ShowWarning(true);
        setWaningText(digits);
    }
}

bool SettingWindow::IsAbacusDisplayed(int digits) const {
    platform::GameObject* panel = AbacusPanelObject();
    const auto* display = ComponentOf<IAbacusDisplay>(panel);
    // Without a panel to ask there is nothing to warn about.
    return display == nullptr || display->IsAbacusDisplayed(digits);
}

// The warning and the pass-score text take turns, so one call must set both.
void SettingWindow::ShowWarning(bool warning) {
    SetShownIfPresent(WarningTextObject(), warning);
    SetShownIfPresent(PassTestScoreText, !warning);
}

void SettingWindow::SetStartInteractable(bool interactable) {
    if (auto* button = ComponentOf<platform::Button>(StartButton)) {
        button->interactable = interactable;
    }
}

void SettingWindow::WriteWarning(std::string_view text) {
    if (auto* label = ComponentOf<platform::Text>(WarningTextObject())) {
        label->SetText(text);
    }
}

::GradeExplainText* SettingWindow::ExplainLabel() const {
    return ComponentOf<::GradeExplainText>(GradeExplainText);
}

::GradeData* SettingWindow::Records() const {
    // May be null; callers then show no stars and treat the grade below as not passed.
    return ComponentOf<::GradeData>(GradeData);
}
