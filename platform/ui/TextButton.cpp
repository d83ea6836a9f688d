/*
 * Copies the caption into the optional label; a caption changed later shows only after another
 * Redraw.
 */
#include "platform/ui/TextButton.h"

#include "platform/ui/Text.h"

namespace platform {

void TextButton::Redraw() {
    if (label != nullptr) {
        label->SetText(buttonText);
    }
}

} // namespace platform
