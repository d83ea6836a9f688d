/*
 * Writes a line's number and switches its look, each time through a component looked up on the
 * linked object. A component that is not found is skipped, so number, colour and highlight work
 * independently.
 */
#include "questions/AddSubQuestionLineItem.h"

#include "platform/Color.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/NumberFormat.h"

namespace {

// Channels run from 0 to 1, hence the divisions by 255.
constexpr platform::Color SELECTED_COLOR{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
constexpr platform::Color DESELECTED_COLOR{1.0F, 1.0F, 1.0F, 1.0F};

// Toggles the image component and not its object, so the object itself stays active.
void ShowHighlight(platform::GameObject* highlight, bool shown) {
    if (auto* image = platform::ComponentOf<platform::Image>(highlight)) {
        image->SetEnabled(shown);
    }
}

} // namespace

void AddSubQuestionLineItem::SetLineValue(int val) {
    if (auto* label = platform::ComponentOf<platform::Text>(LineText)) {
        label->SetText(FormatGrouped(val));
    }
}

void AddSubQuestionLineItem::SetSelected() {
    ShowHighlight(HighlightImage, true);
    if (auto* label = platform::ComponentOf<platform::Text>(LineText)) {
        label->SetColor(SELECTED_COLOR);
    }
}

void AddSubQuestionLineItem::SetDeselected() {
    ShowHighlight(HighlightImage, false);
    if (auto* label = platform::ComponentOf<platform::Text>(LineText)) {
        label->SetColor(DESELECTED_COLOR);
    }
}
