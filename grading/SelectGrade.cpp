/*
 * Keeps one of ten grade buttons in its selected look. Taps and calls from code meet in
 * SetGradeButton, which stores the grade and has Highlight switch the objects.
 */
#include "grading/SelectGrade.h"

#include "platform/GameObject.h"
#include "platform/SetActiveIfPresent.h"
#include "storage/SoundEffectMng.h"

namespace {

constexpr int SELECTOR_SOUND = 7;

bool IsGrade(int grade) {
    return grade >= 1 && grade <= SelectGrade::GRADE_COUNT;
}

} // namespace

void SelectGrade::Start() {
    _soundMng = SoundEffectMng::Find(*this);
    // Called directly, because SetGradeButton would ignore the grade that _selectedGrade holds
    // from the start.
    Highlight(GRADE_COUNT);
}

void SelectGrade::SetGradeButton(int grade) {
    if (grade == _selectedGrade || !IsGrade(grade)) {
        return;
    }
    _selectedGrade = grade;
    Highlight(grade);
}

void SelectGrade::OnClickSelectGradeButton(int grade) {
    // Tested before the sound, so that a tap that changes nothing stays silent.
    if (grade == _selectedGrade || !IsGrade(grade)) {
        return;
    }
    if (_soundMng != nullptr) {
        _soundMng->PlayOneShot(SELECTOR_SOUND);
    }
    SetGradeButton(grade);
}

void SelectGrade::Highlight(int grade) {
    // Needs a grade of 1..10; a 0 would wrap to a huge index and leave no button selected.
    const auto index = static_cast<std::size_t>(grade - 1);
    for (std::size_t i = 0; i < GradeButton.size(); ++i) {
        platform::SetActiveIfPresent(GradeButton[i], i != index);
        platform::SetActiveIfPresent(SelectedGradeButton[i], i == index);
    }
}
