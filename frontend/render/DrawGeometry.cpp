/*
 * Works out pixel places from a draw command's rectangle: the part a fill leaves showing, a corner
 * radius and the start of a text line. The functions keep no state and leave the command
 * unchanged.
 */
#include "frontend/render/DrawGeometry.h"

#include <algorithm>
#include <cmath>

namespace render {

PixelRect ShownPart(const DrawCommand& command) {
    using platform::FillMethod;
    const PixelRect& r = command.rect;
    PixelRect shown = r;
    if (!command.filled) {
        return shown;
    }
    const float amount = std::clamp(command.fillAmount, 0.0F, 1.0F);
    if (command.fillMethod == FillMethod::Horizontal) {
        shown.w = r.w * amount;
    } else if (command.fillMethod == FillMethod::Vertical) {
        shown.h = r.h * amount;
        // Moves the top down so the bottom edge stays put: y 10, h 40 at amount 0.25 gives h 10, y
        // 40.
        shown.y = r.y + r.h - shown.h;
    }
    return shown;
}

float CornerRadiusOf(const DrawCommand& command, float cornerRadius, float pixelsPerUnit) {
    const PixelRect& r = command.rect;
    const float corner = command.sprite == platform::Sprite::Pill ? r.h * 0.5F : cornerRadius * pixelsPerUnit;
    return std::min({corner, r.w * 0.5F, r.h * 0.5F});
}

LinePlace PlaceLine(const DrawCommand& command, int lineWidth, int fontHeight) {
    const PixelRect& box = command.rect;
    float x = box.x;
    // A line wider than its box overhangs both sides equally: 120 in a box of 100 starts 10 pixels
    // left of it.
    if (command.alignment == platform::TextAlignment::Center) {
        x = box.x + (box.w - static_cast<float>(lineWidth)) * 0.5F;
    } else if (command.alignment == platform::TextAlignment::Right) {
        x = box.x + box.w - static_cast<float>(lineWidth);
    }
    const float y = box.y + (box.h - static_cast<float>(fontHeight)) * 0.5F;
    return {std::round(x), std::round(y)};
}

} // namespace render
