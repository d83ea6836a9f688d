#pragma once

#include "platform/ui/Button.h"

#include <string>

namespace platform {

class Image;
class Text;

/// A ready-made button with an icon beside its caption.
class IconButton : public Button {
public:
    std::string buttonText;
    /// Shows the caption after Redraw (optional).
    Text* label = nullptr;
    /// The icon; drawn by the renderer, not touched by Redraw.
    Image* icon = nullptr;

    void Start() override { Redraw(); }
    /// Writes the caption into the label.
    void Redraw();
};

} // namespace platform
