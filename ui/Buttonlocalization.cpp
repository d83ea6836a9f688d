/*
 * Picks the caption once, then writes it to the first kind of button found and redraws that
 * button.
 */
#include "ui/Buttonlocalization.h"

#include "platform/GameObject.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/TextButton.h"
#include "ui/LocalityController.h"

void Buttonlocalization::Start() {
    const std::string& caption = LocalityController::IsJapaneseFor(*this) ? ButtonTextJ : ButtonTextE;
    // With both kinds on one object, only the text button gets the caption.
    if (auto* textButton = gameObject().GetComponent<platform::TextButton>()) {
        textButton->buttonText = caption;
        textButton->Redraw();
    } else if (auto* iconButton = gameObject().GetComponent<platform::IconButton>()) {
        iconButton->buttonText = caption;
        iconButton->Redraw();
    }
}
