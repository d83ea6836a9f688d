/*
 * Chooses the caption by language first, then by whether a grade is held; both static builders
 * apply the same test, so the languages agree.
 */
#include "grading/GradeText.h"

#include "grading/GradeOrdinal.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/LocalityController.h"

namespace {

// GetGrade reports that no grade is passed as 11, one past this, so the comparisons below catch
// it.
constexpr int LOWEST_GRADE = 10;

} // namespace

void GradeText::SetGradeText(int grade) {
    if (auto* label = gameObject().GetComponent<platform::Text>()) {
        label->SetText(LocalityController::IsJapaneseFor(*this) ? _setGradeText(grade)
                                                                : _setGradeTextE(grade));
    }
}

std::string GradeText::_setGradeText(int grade) {
    if (grade > LOWEST_GRADE) {
        return "あなたは級未取得です";
    }
    return "あなたは " + std::to_string(grade) + "級です";
}

std::string GradeText::_setGradeTextE(int grade) {
    if (grade > LOWEST_GRADE) {
        return "You have no grade yet";
    }
    return "You are the " + GradeOrdinal(grade) + " Grade";
}
