/*
 * Spreads a question over a row of cells, one digit or sign to a cell, numbered from the equals
 * sign backwards. SetQuestion hides all cells first, so none is left over from a longer question,
 * and Write shows again those it fills.
 */
#include "questions/DigitQuestionPanel.h"

#include "platform/GameObject.h"
#include "platform/SetActiveIfPresent.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "ui/Misc.h"

void DigitQuestionPanel::SetQuestion(int val1, int val2, const char* op) {
    const int n = Misc::GetDigitNum(val1);
    const int m = Misc::GetDigitNum(val2);
    for (platform::GameObject* cell : Digittext) {
        platform::SetActiveIfPresent(cell, false);
    }
    // For 123 and 45, cell 0 takes the equals sign, cells 1 and 2 take 5 and 4, cell 3 the
    // operator, and cells 4 to 6 take 3, 2 and 1.
    Write(0, "＝", true);
    WriteNumber(1, val2, m);
    Write(m + 1, op, true);
    WriteNumber(m + 2, val1, n);
    // The layout runs last because Write changes which cells are active and how wide they are.
    if (auto* fitter = gameObject().GetComponent<platform::ContentSizeFitter>()) {
        fitter->SetLayoutHorizontal();
    }
    if (auto* layout = gameObject().GetComponent<platform::HorizontalLayoutGroup>()) {
        layout->SetLayoutHorizontal();
    }
}

void DigitQuestionPanel::WriteNumber(int firstCell, int value, int digits) {
    for (int p = 0; p < digits; ++p) {
        // A digit is at most "-9"; with the comma the cell holds at most three characters.
        char text[4] = {};
        int length = 0;
        // The comma shares the cell of the digit after it: in 1,234,567 the 5 (p = 2) and the 2 (p
        // = 5) carry one. In 345 the 3 is the top digit and gets none.
        if (p % 3 == 2 && p != digits - 1) {
            text[length++] = ',';
        }
        int d = Misc::GetNumByDigit(p, value);
        if (d < 0) {
            text[length++] = '-';
            // The sign is already written, and '0' + d needs a value from 0 to 9.
            d = -d;
        }
        text[length] = static_cast<char>('0' + d);
        Write(firstCell + p, text, false);
    }
}

void DigitQuestionPanel::Write(int cell, const char* text, bool sign) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= Digittext.size() || Digittext[cell] == nullptr) {
        return;
    }
    platform::GameObject& object = *Digittext[static_cast<std::size_t>(cell)];
    object.SetActive(true);
    auto* label = object.GetComponent<platform::Text>();
    if (label != nullptr) {
        label->SetText(text);
    }
    const float width = sign ? SignWidth : DigitWidth + (text[0] == ',' ? CommaWidth : 0.0F);
    auto* rect = object.GetComponent<platform::UIRect>();
    // Without a positive width or a rect the cell keeps its size and alignment; its text is
    // already in place.
    if (width <= 0.0F || rect == nullptr) {
        return;
    }
    rect->SetSize({width, rect->size().y});
    if (label != nullptr) {
        label->SetAlignment(sign ? platform::TextAlignment::Center : platform::TextAlignment::Right);
    }
}
