/*
 * Gives the object's UIRect the width its row layout asks for and keeps the height; if either
 * component is absent or the mode is not PreferredSize, nothing changes.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UIRect.h"

namespace platform {

void ContentSizeFitter::SetLayoutHorizontal() {
    if (horizontalFit != FitMode::PreferredSize) {
        return;
    }
    auto* rect = gameObject().GetComponent<UIRect>();
    const auto* layout = gameObject().GetComponent<HorizontalLayoutGroup>();
    if (rect != nullptr && layout != nullptr) {
        rect->SetSize({layout->PreferredWidth(), rect->size().y});
    }
}

} // namespace platform
