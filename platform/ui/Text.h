#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <string>
#include <string_view>

namespace platform {

enum class TextAlignment { Left, Center, Right };

/// A text label drawn inside the object's UIRect. Text is UTF-8; "\n" and "\r\n" break lines.
class Text : public Component {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string_view text) { AssignDrawn(_text, text); }
    /// Height of a line in the object's local units.
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { AssignDrawn(_fontSize, size); }
    Color color() const { return _color; }
    void SetColor(Color color) { AssignDrawn(_color, color); }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { AssignDrawn(_alignment, alignment); }

private:
    std::string _text;
    float _fontSize = 32.0F;
    Color _color{0.0F, 0.0F, 0.0F, 1.0F};
    TextAlignment _alignment = TextAlignment::Center;
};

} // namespace platform
