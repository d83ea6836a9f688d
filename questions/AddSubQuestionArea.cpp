/*
 * Turns a press anywhere on the area into a parameterless event.
 */
#include "questions/AddSubQuestionArea.h"

void AddSubQuestionArea::OnPointerDown(const platform::PointerEventData& /*data*/) {
    _onClickQuestionAreaEvent.Invoke();
}
