/*
 * Keeps the lock and passed badges in step with the grade records by polling. Refresh redraws them
 * all and stores the highest passed grade, which Update and AtRest then compare with the records.
 */
#include "grading/GradeBadges.h"

#include "grading/GradeData.h"
#include "grading/SettingWindow.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"

namespace {

void Show(platform::GameObject* badge, bool shown) {
    if (badge != nullptr && badge->activeSelf() != shown) {
        badge->SetActive(shown);
    }
}

} // namespace

void GradeBadges::Start() {
    Refresh();
}

void GradeBadges::Update() {
    // Passing a grade passes every grade below it, so the highest passed grade tells every change.
    const ::GradeData* records = Records();
    if (records != nullptr && records->GetGrade(TestKind) != _shownGrade) {
        Refresh();
    }
}

bool GradeBadges::AtRest() const {
    const ::GradeData* records = Records();
    return records == nullptr || records->GetGrade(TestKind) == _shownGrade;
}

void GradeBadges::Refresh() {
    const ::GradeData* records = Records();
    // GetGrade gives 1 to 11, so -1 differs from all of them and records that turn up later cause
    // a redraw.
    _shownGrade = records != nullptr ? records->GetGrade(TestKind) : -1;
    for (int grade = 1; grade <= GRADE_COUNT; ++grade) {
        const bool passed = records != nullptr && records->IsGradePassed(TestKind, grade);
        // With 7 as the highest passed grade, 6 stays open because 7 is passed, and 5 is locked if
        // LOCKED_FROM_GRADE reaches it.
        const bool locked = !passed && grade <= SettingWindow::LOCKED_FROM_GRADE &&
                            (records == nullptr || !records->IsGradePassed(TestKind, grade + 1));
        Show(PassedBadges[static_cast<std::size_t>(grade - 1)], passed);
        Show(LockBadges[static_cast<std::size_t>(grade - 1)], locked);
    }
}

const ::GradeData* GradeBadges::Records() const {
    return platform::ComponentOf<::GradeData>(GradeData);
}
