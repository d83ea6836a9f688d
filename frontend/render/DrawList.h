#pragma once

#include "platform/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace render {

/// A rectangle in target pixels: origin at the top-left corner of the target, y growing downwards,
/// as both the SDL and the canvas back ends address their pixels.
struct PixelRect {
    float x = 0.0F;
    float y = 0.0F;
    float w = 0.0F;
    float h = 0.0F;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class CommandKind { Shape, Text };

/// One thing to draw. Shapes fill `rect` with `sprite`; text draws one line of `DrawList::TextOf()`
/// in `rect`, horizontally placed by `alignment` and centred vertically. Colours carry the alpha of
/// every group above the object.
struct DrawCommand {
    CommandKind kind = CommandKind::Shape;
    PixelRect rect;
    platform::Color color;

    platform::Sprite sprite = platform::Sprite::Rect;
    bool filled = false;
    platform::FillMethod fillMethod = platform::FillMethod::Horizontal;
    float fillAmount = 1.0F;

    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    /// Height of the text line in target pixels.
    float textSize = 0.0F;
    platform::TextAlignment alignment = platform::TextAlignment::Center;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

/// The commands of one frame, back to front. Clear() keeps the capacity, so a list that is rebuilt
/// every frame stops allocating once it has seen the largest frame.
class DrawList {
public:
    void Clear();

    void AddShape(platform::Sprite sprite, PixelRect rect, platform::Color color) {
        DrawCommand& command = _commands.emplace_back();
        command.kind = CommandKind::Shape;
        command.sprite = sprite;
        command.rect = rect;
        command.color = color;
    }
    void AddFilledShape(platform::Sprite sprite, PixelRect rect, platform::Color color,
                        platform::FillMethod method, float amount);
    void AddText(std::string_view text, PixelRect rect, float size, platform::Color color,
                 platform::TextAlignment alignment);

    /// Replaces the commands from `first` on with `shapes`, which must all be shapes and fit.
    void OverwriteShapes(std::size_t first, const std::vector<DrawCommand>& shapes);

    const std::vector<DrawCommand>& commands() const { return _commands; }
    std::string_view TextOf(const DrawCommand& command) const;

    int targetWidth = 0;
    int targetHeight = 0;
    /// Target pixels per world unit; back ends size corner radii and stroke widths with it.
    float pixelsPerUnit = 1.0F;

    /// The same commands with the same texts on the same target: the same picture.
    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    std::vector<DrawCommand> _commands;
    std::string _text;
};

} // namespace render
