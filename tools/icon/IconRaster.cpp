/*
 * Paints the shapes one over another on a float canvas several times the icon's size, then
 * averages the canvas down to bytes. PaintIcon turns fractions of the square into whole canvas
 * pixels and picks a painter by sprite: plain fills, a rounded box put together from fills and
 * disc quarters, or a shape mask. All of them end in Canvas::Blend, which clips to the canvas and
 * keeps colours premultiplied until Shrunk divides the alpha out again.
 */
#include "tools/icon/IconRaster.h"

#include "frontend/render/ShapeMask.h"
#include "frontend/render/ShapeSizes.h"

#include <algorithm>
#include <cmath>

namespace icon {
namespace {

constexpr int CANVAS_AT_LEAST = 1024;

/// Premultiplied float RGBA, rows from the top.
class Canvas {
public:
    // The cast comes first so that the product is computed in size_t rather than int.
    explicit Canvas(int side) : _side(side), _pixels(static_cast<std::size_t>(side) * side * 4, 0.0F) {}

    int side() const { return _side; }

    /// Lays a colour of straight `alpha` over the pixel, if it is on the canvas.
    void Blend(int x, int y, float r, float g, float b, float alpha) {
        if (x < 0 || y < 0 || x >= _side || y >= _side || alpha <= 0.0F) {
            return;
        }
        float* pixel = &_pixels[(static_cast<std::size_t>(y) * _side + x) * 4];
        const float keep = 1.0F - alpha;
        // The usual "over" blend on premultiplied values: white at alpha 0.5 on an empty pixel
        // stores 0.5 in all four channels, and a second such layer gives 0.5 + 0.5 * 0.5 = 0.75.
        pixel[0] = r * alpha + pixel[0] * keep;
        pixel[1] = g * alpha + pixel[1] * keep;
        pixel[2] = b * alpha + pixel[2] * keep;
        pixel[3] = alpha + pixel[3] * keep;
    }

    void Fill(int x0, int y0, int width, int height, platform::Color color) {
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                Blend(x, y, color.r, color.g, color.b, color.a);
            }
        }
    }

    /// Lays the part of `mask` from (fromX, fromY), width x height of it, with its top-left corner at
    /// (x0, y0); `tint` multiplies the mask's colour and alpha.
    void Lay(const render::ShapeMask& mask, int x0, int y0, platform::Color tint, int fromX = 0,
             int fromY = 0, int width = -1, int height = -1) {
        width = width < 0 ? mask.width : width;
        height = height < 0 ? mask.height : height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Only the target pixel is clipped, by Blend; the source rectangle must lie inside
                // the mask, since nothing checks it here.
                const std::uint8_t* m =
                    &mask.rgba[(static_cast<std::size_t>(fromY + y) * mask.width + fromX + x) * 4];
                Blend(x0 + x, y0 + y, tint.r * static_cast<float>(m[0]) / 255.0F,
                      tint.g * static_cast<float>(m[1]) / 255.0F, tint.b * static_cast<float>(m[2]) / 255.0F,
                      tint.a * static_cast<float>(m[3]) / 255.0F);
            }
        }
    }

    /// Averages blocks of `factor` x `factor` pixels and undoes the premultiplication.
    std::vector<std::uint8_t> Shrunk(int factor) const {
        const int side = _side / factor;
        std::vector<std::uint8_t> out(static_cast<std::size_t>(side) * side * 4);
        const float weight = 1.0F / static_cast<float>(factor * factor);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                float sum[4] = {0.0F, 0.0F, 0.0F, 0.0F};
                for (int sy = 0; sy < factor; ++sy) {
                    const float* row = &_pixels[(static_cast<std::size_t>(y * factor + sy) * _side +
                                                 static_cast<std::size_t>(x) * factor) *
                                                4];
                    // The channels are interleaved, so i % 4 sorts the row's floats into red,
                    // green, blue and alpha.
                    for (int i = 0; i < factor * 4; ++i) {
                        sum[i % 4] += row[i];
                    }
                }
                const float alpha = sum[3] * weight;
                std::uint8_t* pixel = &out[(static_cast<std::size_t>(y) * side + x) * 4];
                for (int c = 0; c < 3; ++c) {
                    // Dividing by the alpha keeps edge colours from darkening. In a 2 x 2 block
                    // with two opaque red pixels and two empty ones, red sums to 2 and alpha to 2;
                    // both average 0.5, so the result is full red (255) at alpha 128. An empty
                    // block has no colour to recover and stays 0.
                    const float straight = alpha > 0.0F ? sum[c] * weight / alpha : 0.0F;
                    pixel[c] =
                        static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0F, 1.0F) * 255.0F));
                }
                pixel[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0F, 1.0F) * 255.0F));
            }
        }
        return out;
    }

private:
    int _side;
    std::vector<float> _pixels;
};

/// A rounded box as the window draws one: a cross of fills and a disc's quarter in each corner.
void LayRoundedRect(Canvas& canvas, int x0, int y0, int width, int height, int corner,
                    platform::Color color) {
    // A radius above half the shorter side would make the bands' sizes negative. The caller passes
    // only positive sizes, which keeps the clamp's upper bound from falling below 0.
    corner = std::clamp(corner, 0, std::min(width, height) / 2);
    // The three bands and the four corner squares don't overlap, so a translucent colour is laid
    // once per pixel. A 100 x 60 box with corner 14 gets bands of 72 x 14, 100 x 32 and 72 x 14;
    // with corner 0 the middle band is the whole box.
    canvas.Fill(x0 + corner, y0, width - 2 * corner, corner, color);
    canvas.Fill(x0, y0 + corner, width, height - 2 * corner, color);
    canvas.Fill(x0 + corner, y0 + height - corner, width - 2 * corner, corner, color);
    if (corner == 0) {
        return;
    }
    const render::ShapeMask disc = render::ShapeMask::Make(platform::Sprite::Circle, 2 * corner, 2 * corner);
    const int right = x0 + width - corner;
    const int bottom = y0 + height - corner;
    // The quarter taken from the disc matches the box's corner: top left from (0, 0), bottom right
    // from (corner, corner).
    canvas.Lay(disc, x0, y0, color, 0, 0, corner, corner);
    canvas.Lay(disc, right, y0, color, corner, 0, corner, corner);
    canvas.Lay(disc, x0, bottom, color, 0, corner, corner, corner);
    canvas.Lay(disc, right, bottom, color, corner, corner, corner, corner);
}

} // namespace

std::vector<std::uint8_t> PaintIcon(const std::vector<IconShape>& shapes, int size) {
    size = std::max(size, 1);
    // Rounded up, so the canvas has at least CANVAS_AT_LEAST pixels a side and stays a whole
    // multiple of the size: 48 gives factor 22 and a canvas of 1056, while 2048 gives factor 1.
    const int factor = (CANVAS_AT_LEAST + size - 1) / size;
    Canvas canvas(size * factor);
    const auto side = static_cast<float>(canvas.side());
    for (const IconShape& shape : shapes) {
        const int x0 = static_cast<int>(std::lround(shape.left * side));
        const int y0 = static_cast<int>(std::lround(shape.top * side));
        // Both edges are rounded and then subtracted, so shapes that share an edge meet without a
        // gap or overlap. On a side of 1024, left 0.1 and width 0.1 run from 102 to 205, 103
        // pixels; rounding the width by itself would give 102.
        const int width = static_cast<int>(std::lround((shape.left + shape.width) * side)) - x0;
        const int height = static_cast<int>(std::lround((shape.top + shape.height) * side)) - y0;
        // A shape thinner than a canvas pixel can round to nothing; it is skipped before a mask is
        // made for it.
        if (width <= 0 || height <= 0) {
            continue;
        }
        const platform::Color color = shape.color.ToColor();
        switch (shape.sprite) {
        case platform::Sprite::Rect:
            canvas.Fill(x0, y0, width, height, color);
            break;
        case platform::Sprite::RoundedRect:
            LayRoundedRect(canvas, x0, y0, width, height,
                           static_cast<int>(std::lround(shape.cornerRadius * side)), color);
            break;
        case platform::Sprite::Bead:
            // Lit as the window lights it: the tint is in the mask already.
            canvas.Lay(render::ShapeMask::MakeLitBead(width, height, color, render::ShapeSizes::BEAD_SHEEN),
                       x0, y0, platform::Color{});
            break;
        default:
            canvas.Lay(render::ShapeMask::Make(shape.sprite, width, height), x0, y0, color);
            break;
        }
    }
    return canvas.Shrunk(factor);
}

} // namespace icon
