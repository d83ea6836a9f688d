#pragma once

#include "platform/Component.h"

#include <array>

namespace platform {
class GameObject;
}
class SoundEffectMng;

/// The row of ten grade buttons. Each grade has two objects, its normal and its selected look, and
/// exactly one of them is active; the highlighted grade shows its selected look.
class SelectGrade : public platform::Component {
public:
    static constexpr int GRADE_COUNT = 10;

    /// Normal looks; entry g - 1 is grade g.
    std::array<platform::GameObject*, GRADE_COUNT> GradeButton{};
    /// Selected looks; entry g - 1 is grade g.
    std::array<platform::GameObject*, GRADE_COUNT> SelectedGradeButton{};

    /// Grade 10 shows as selected.
    void Start() override;

    /// Highlights `grade` (1..10) without a sound; nothing when it is highlighted already or out of range.
    void SetGradeButton(int grade);
    /// A tap on grade button `grade`: the selector sound, then as SetGradeButton. A tap on the
    /// highlighted grade does nothing.
    void OnClickSelectGradeButton(int grade);

    int selectedGrade() const { return _selectedGrade; }

private:
    void Highlight(int grade);

    int _selectedGrade = GRADE_COUNT;
    SoundEffectMng* _soundMng = nullptr;
};
