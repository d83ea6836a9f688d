#pragma once

#include "platform/ui/Button.h"

#include <string>

namespace platform {

class Text;

/// A ready-made button with a caption.
class TextButton : public Button {
public:
    std::string buttonText;
    /// Shows the caption after Redraw (optional).
    Text* label = nullptr;

    void Start() override { Redraw(); }
    /// Writes the caption into the label.
    void Redraw();
};

} // namespace platform
