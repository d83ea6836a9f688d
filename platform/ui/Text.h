#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <string>

namespace platform {

enum class TextAlignment { Left, Center, Right };

/// A text label drawn inside the object's UIRect. Text is UTF-8; "\n" and "\r\n" break lines.
class Text : public Component {
public:
    std::string text;
    /// Height of a line in the object's local units.
    float fontSize = 32.0F;
    Color color{0.0F, 0.0F, 0.0F, 1.0F};
    TextAlignment alignment = TextAlignment::Center;
};

} // namespace platform
