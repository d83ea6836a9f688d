#include "questions/AnswerArea.h"

#include "abacus/Soroban.h"
#include "grading/ResultItem.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "questions/InputAnswerPanel.h"

void AnswerArea::Update() {
    if (_isTimeout) {
        return;
    }
    SetLabel(ResultItem::ToGrouped(CurrentValue()));
}

void AnswerArea::OnPointerDown(const platform::PointerEventData& /*data*/) {
    if (_isTimeout) {
        return;
    }
    const auto* soroban = Soroban != nullptr ? Soroban->GetComponent<::Soroban>() : nullptr;
    if (soroban != nullptr && soroban->isGohasanPlaying()) {
        return;
    }
    _onClickAnswerButtonEvent.Invoke(CurrentValue());
}

void AnswerArea::ResetVal() {
    SetLabel(ResultItem::ToGrouped(0));
}

void AnswerArea::SetTimeout() {
    _isTimeout = true;
    SetLabel(TIME_UP_TEXT);
}

void AnswerArea::ResetTimeout() {
    _isTimeout = false;
    SetLabel({});
}

int AnswerArea::CurrentValue() const {
    if (_isSorobanInput) {
        const auto* soroban = Soroban != nullptr ? Soroban->GetComponent<::Soroban>() : nullptr;
        return soroban != nullptr ? soroban->GetValue() : 0;
    }
    const auto* keypad =
        InputAnswerPanel != nullptr ? InputAnswerPanel->GetComponent<::InputAnswerPanel>() : nullptr;
    return keypad != nullptr ? keypad->GetValue() : 0;
}

void AnswerArea::SetLabel(const std::string& text) {
    if (auto* label = AnswerText != nullptr ? AnswerText->GetComponent<platform::Text>() : nullptr) {
        // The display is written every frame: only a change costs a new string.
        if (label->text != text) {
            label->text = text;
        }
    }
}
