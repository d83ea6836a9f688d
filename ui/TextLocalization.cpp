/*
 * Sets the label's text in one call; an object without a label is left as it is.
 */
#include "ui/TextLocalization.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/LocalityController.h"

void TextLocalization::Start() {
    if (auto* label = gameObject().GetComponent<platform::Text>()) {
        label->SetText(LocalityController::IsJapaneseFor(*this) ? TextJ : TextE);
    }
}
