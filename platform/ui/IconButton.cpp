/*
 * Copies the caption into the label if there is one; a later change to buttonText needs another
 * Redraw to show.
 */
#include "platform/ui/IconButton.h"

#include "platform/ui/Text.h"

namespace platform {

void IconButton::Redraw() {
    if (label != nullptr) {
        label->SetText(buttonText);
    }
}

} // namespace platform
