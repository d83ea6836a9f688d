/*
 * Keeps a frame's commands in one vector and the characters of all its text lines in one shared
 * string. A text command finds its line by offset and length, which stay right when the string
 * reallocates.
 */
#include "frontend/render/DrawList.h"

#include <algorithm>

namespace render {

void DrawList::Clear() {
    _commands.clear();
    _text.clear();
}

void DrawList::OverwriteShapes(std::size_t first, const std::vector<DrawCommand>& shapes) {
    // Nothing is resized here: shapes running past the last command would write outside the
    // vector.
    std::copy(shapes.begin(), shapes.end(), _commands.begin() + static_cast<std::ptrdiff_t>(first));
}

void DrawList::AddFilledShape(platform::Sprite sprite, PixelRect rect, platform::Color color,
                              platform::FillMethod method, float amount) {
    AddShape(sprite, rect, color);
    DrawCommand& command = _commands.back();
    command.filled = true;
    command.fillMethod = method;
    command.fillAmount = amount;
}

void DrawList::AddText(std::string_view text, PixelRect rect, float size, platform::Color color,
                       platform::TextAlignment alignment) {
    DrawCommand& command = _commands.emplace_back();
    command.kind = CommandKind::Text;
    command.rect = rect;
    command.color = color;
    // Taken before the append: with 5 characters stored, "abc" gets offset 5 and length 3.
    command.textOffset = static_cast<std::uint32_t>(_text.size());
    command.textLength = static_cast<std::uint32_t>(text.size());
    command.textSize = size;
    command.alignment = alignment;
    _text.append(text);
}

std::string_view DrawList::TextOf(const DrawCommand& command) const {
    if (command.kind != CommandKind::Text) {
        return {};
    }
    // The view points into _text, so a later AddText or Clear can invalidate it.
    return std::string_view(_text).substr(command.textOffset, command.textLength);
}

} // namespace render
