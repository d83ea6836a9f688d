/*
 * Displays the current answer and submits it. CurrentValue chooses between abacus and keypad, and
 * both Update and HandIn go through it, so display and submission share one source. _isTimeout
 * closes both paths, and _shownValue remembers what the label holds.
 */
#include "questions/AnswerArea.h"

#include "abacus/Soroban.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "questions/InputAnswerPanel.h"
#include "ui/LocalityController.h"
#include "ui/NumberFormat.h"
#include "ui/TimeUpText.h"

void AnswerArea::Update() {
    if (_isTimeout) {
        return;
    }
    // Written every frame, formatted only when the value changes.
    const int value = CurrentValue();
    if (value != _shownValue) {
        SetLabel(FormatGrouped(value));
        _shownValue = value;
    }
}

void AnswerArea::OnPointerDown(const platform::PointerEventData& /*data*/) {
    HandIn();
}

void AnswerArea::HandIn() {
    if (_isTimeout) {
        return;
    }
    // The abacus is checked even when the answer is typed, so a press while it clears is dropped
    // in both modes.
    const auto* soroban = platform::ComponentOf<::Soroban>(Soroban);
    if (soroban != nullptr && soroban->isGohasanPlaying()) {
        return;
    }
    _onClickAnswerButtonEvent.Invoke(CurrentValue());
}

void AnswerArea::ResetVal() {
    SetLabel(FormatGrouped(0));
    _shownValue = 0;
}

void AnswerArea::SetTimeout() {
    _isTimeout = true;
    SetLabel(TimeUpText(LocalityController::IsJapaneseFor(*this)));
    _shownValue = NOTHING_SHOWN;
}

void AnswerArea::ResetTimeout() {
    _isTimeout = false;
    SetLabel({});
    // With no value recorded, the next Update sees a difference and fills the empty label even
    // when the answer is 0.
    _shownValue = NOTHING_SHOWN;
}

int AnswerArea::CurrentValue() const {
    if (_isSorobanInput) {
        const auto* soroban = platform::ComponentOf<::Soroban>(Soroban);
        return soroban != nullptr ? soroban->GetValue() : 0;
    }
    const auto* keypad = platform::ComponentOf<::InputAnswerPanel>(InputAnswerPanel);
    return keypad != nullptr ? keypad->GetValue() : 0;
}

void AnswerArea::SetLabel(const std::string& text) {
    if (auto* label = platform::ComponentOf<platform::Text>(AnswerText)) {
        label->SetText(text);
    }
}
