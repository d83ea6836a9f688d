/*
 * Turns a draw list into canvas calls in the list's own order, so later commands paint over
 * earlier ones. Draw clears the canvas, sends each command to DrawShape or DrawText, then ends the
 * frame on both caches. Colour is part of what the caches are asked for, while alpha goes to the
 * page with each draw call, so a fade reuses the same kept image or line.
 */
#include "frontend/web/CanvasRenderBackend.h"

#include "frontend/render/ShapeSizes.h"
#include "frontend/web/BrowserCalls.h"

#include <algorithm>
#include <cmath>

namespace web {
namespace {

int ToByte(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

// Packs the rounded channels without alpha: (1, 0.5, 0) gives 0xFF8000, as 127.5 rounds to 128.
std::uint32_t RgbOf(platform::Color color) {
    return (static_cast<std::uint32_t>(ToByte(color.r)) << 16) |
           (static_cast<std::uint32_t>(ToByte(color.g)) << 8) | static_cast<std::uint32_t>(ToByte(color.b));
}

float AlphaOf(platform::Color color) {
    return std::clamp(color.a, 0.0F, 1.0F);
}

} // namespace

void CanvasRenderBackend::Draw(const render::DrawList& list) {
    soroban_canvas_begin(list.targetWidth, list.targetHeight, ToByte(clearColor.r), ToByte(clearColor.g),
                         ToByte(clearColor.b));
    for (const render::DrawCommand& command : list.commands()) {
        if (command.kind == render::CommandKind::Shape) {
            DrawShape(command, list.pixelsPerUnit);
        } else {
            DrawText(list, command);
        }
    }
    // Comes after the last command, so that every image picked in one frame carries the same frame
    // number.
    _shapes.EndFrame();
    _text.EndFrame();
}

void CanvasRenderBackend::DrawShape(const render::DrawCommand& command, float pixelsPerUnit) {
    using platform::FillMethod;
    using platform::Sprite;
    const render::PixelRect& r = command.rect;
    const platform::Color& color = command.color;
    const float alpha = AlphaOf(color);
    const bool radial = command.filled && command.fillMethod == FillMethod::Radial360;
    const float amount = command.filled ? std::clamp(command.fillAmount, 0.0F, 1.0F) : 1.0F;

    // Returning here also keeps an invisible shape from making an image or renewing a kept one.
    const render::PixelRect clip = render::ShownPart(command);
    if (clip.w <= 0.0F || clip.h <= 0.0F || alpha <= 0.0F) {
        return;
    }
    const int red = ToByte(color.r);
    const int green = ToByte(color.g);
    const int blue = ToByte(color.b);

    if (command.sprite == Sprite::Rect && !radial) {
        soroban_canvas_fill_rect(clip.x, clip.y, clip.w, clip.h, red, green, blue, alpha);
        return;
    }
    // The path gets the whole rectangle and the clip apart: a partial fill is then cut straight,
    // where rounding the clip itself would move the corners.
    if ((command.sprite == Sprite::RoundedRect || command.sprite == Sprite::Pill) && !radial) {
        const float radius = render::CornerRadiusOf(command, cornerRadius, pixelsPerUnit);
        soroban_canvas_fill_rounded_rect(r.x, r.y, r.w, r.h, radius, clip.x, clip.y, clip.w, clip.h, red,
                                         green, blue, alpha);
        return;
    }

    // Sized by the whole rectangle rather than the shown part, so a changing fill stays on one
    // level.
    const CanvasShapeImages::Picked image = _shapes.Pick(command.sprite, r.w, r.h, RgbOf(color));
    if (image.id < 0) {
        return;
    }
    const auto width = static_cast<float>(image.width);
    const auto height = static_cast<float>(image.height);
    if (radial) {
        soroban_canvas_draw_image_radial(image.id, r.x, r.y, r.w, r.h, alpha, amount);
    } else {
        // The same part of the image as of the rectangle.
        const float shownW = r.w > 0.0F ? clip.w / r.w : 1.0F;
        // The source part keeps the image's left and bottom edges. With half the height shown of
        // an image 128 high, it starts at row 64 and takes 64 rows.
        const float shownH = r.h > 0.0F ? clip.h / r.h : 1.0F;
        soroban_canvas_draw_image(image.id, 0.0F, height * (1.0F - shownH), width * shownW, height * shownH,
                                  clip.x, clip.y, clip.w, clip.h, alpha);
    }
    // Drawn after the bead so that it lies on top, and scaled by the bead's alpha so that both
    // fade together.
    if (command.sprite == Sprite::Bead && !command.filled) {
        const CanvasShapeImages::Picked sheen = _shapes.PickBeadHighlight(r.w, r.h);
        soroban_canvas_draw_image(sheen.id, 0.0F, 0.0F, static_cast<float>(sheen.width),
                                  static_cast<float>(sheen.height), r.x, r.y, r.w, r.h,
                                  alpha * render::ShapeSizes::BEAD_SHEEN);
    }
}

void CanvasRenderBackend::DrawText(const render::DrawList& list, const render::DrawCommand& command) {
    const int pixelSize = static_cast<int>(std::lround(command.textSize));
    const float alpha = AlphaOf(command.color);
    if (alpha <= 0.0F) {
        return;
    }
    const CanvasTextCache::Line line = _text.Get(list.TextOf(command), pixelSize, RgbOf(command.color));
    if (line.id < 0) {
        return;
    }
    // The page renders each line exactly as tall as the font's line height at its size.
    const render::LinePlace place = render::PlaceLine(command, line.width, line.height);
    // No colour is passed, since the line was already made in it.
    soroban_canvas_draw_text(line.id, place.x, place.y, alpha);
}

} // namespace web
