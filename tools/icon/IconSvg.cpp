/*
 * Writes the shapes as SVG text, scaling fractions of the square to 512 units without rounding
 * them to whole pixels. One pass over the list fills two strings: the body, in drawing order, and
 * the gradient definitions, added when a bead colour first turns up. Beads are polygons in a unit
 * square of their own, which lets beads of any size and place share one outline and, per colour,
 * one gradient.
 */
#include "tools/icon/IconSvg.h"

#include "frontend/render/ShapeMask.h"
#include "frontend/render/ShapeSizes.h"

#include <cstdio>

namespace icon {
namespace {

constexpr float SIDE = 512.0F;
// Rows of the lit bead mask the gradient is taken from: about one stop per pixel of a large icon's bead.
constexpr int GRADIENT_ROWS = 64;
constexpr int GRADIENT_COLUMNS = 9;

// Three decimals at most, with trailing zeros cut: 0.500 becomes 0.5. Because the format always
// writes a point for a finite value, the zeros of 100.000 are cut only as far as that point, which
// then goes too, leaving 100. A tiny negative value prints as -0.000, shrinks to -0 and comes out
// as 0.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string number = text;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

std::string Hex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Exactly the hash sign, six hex digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

std::string Paint(platform::Color32 color) {
    std::string paint = "fill=\"" + Hex(color.r, color.g, color.b) + "\"";
    // An opaque colour needs no attribute, since SVG's default opacity is 1; alpha 128 writes
    // 0.502.
    if (color.a != 255) {
        paint += " fill-opacity=\"" + Number(static_cast<float>(color.a) / 255.0F) + "\"";
    }
    return paint;
}

/// The lit bead's shade down its middle, top to bottom, in the bead's own units (y up, -1..1).
std::string BeadGradient(const std::string& id, platform::Color32 color) {
    // An odd number of columns has a true middle one: column 4, with four on either side, is the
    // one sampled below.
    const render::ShapeMask bead = render::ShapeMask::MakeLitBead(
        GRADIENT_COLUMNS, GRADIENT_ROWS, color.ToColor(), render::ShapeSizes::BEAD_SHEEN);
    // With userSpaceOnUse the gradient's coordinates are those of the polygon after its transform,
    // so it runs from the bead's top at y = 1 to its bottom at y = -1 whatever the bead's size.
    // The default, the bounding box, would tie it to the outline's extent instead.
    std::string gradient = "<linearGradient id=\"" + id +
                           "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"1\" x2=\"0\" y2=\"-1\">";
    for (int row = 0; row < GRADIENT_ROWS; ++row) {
        const std::uint8_t* pixel =
            &bead.rgba[(static_cast<std::size_t>(row) * GRADIENT_COLUMNS + GRADIENT_COLUMNS / 2) * 4];
        // A stop sits at the middle of its row: row 0 at 0.5 / 64, written 0.008, and row 63 at
        // 0.992.
        const float offset = (static_cast<float>(row) + 0.5F) / static_cast<float>(GRADIENT_ROWS);
        gradient += "<stop offset=\"" + Number(offset) + "\" stop-color=\"" +
                    Hex(pixel[0], pixel[1], pixel[2]) + "\"/>";
    }
    return gradient + "</linearGradient>";
}

std::string BeadOutlinePoints() {
    std::string points;
    for (const auto& corner : render::ShapeMask::BeadOutline()) {
        points += (points.empty() ? "" : " ") + Number(corner[0]) + "," + Number(corner[1]);
    }
    return points;
}

} // namespace

std::string IconSvg(const std::vector<IconShape>& shapes) {
    std::string defs;
    std::string body;
    std::vector<platform::Color32> beadColors;
    const std::string outline = BeadOutlinePoints();
    for (const IconShape& shape : shapes) {
        const std::string x = Number(shape.left * SIDE);
        const std::string y = Number(shape.top * SIDE);
        const std::string width = Number(shape.width * SIDE);
        const std::string height = Number(shape.height * SIDE);
        switch (shape.sprite) {
        case platform::Sprite::Rect:
            body += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + width + "\" height=\"" + height +
                    "\" " + Paint(shape.color) + "/>\n";
            break;
        case platform::Sprite::RoundedRect: {
            const std::string corner = Number(shape.cornerRadius * SIDE);
            body += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + width + "\" height=\"" + height +
                    "\" rx=\"" + corner + "\" ry=\"" + corner + "\" " + Paint(shape.color) + "/>\n";
            break;
        }
        case platform::Sprite::Circle:
            // SVG places an ellipse by centre and half axes, so the corner moves by half the size;
            // a width of 0.1 gives rx 25.6.
            body += "<ellipse cx=\"" + Number((shape.left + shape.width * 0.5F) * SIDE) + "\" cy=\"" +
                    Number((shape.top + shape.height * 0.5F) * SIDE) + "\" rx=\"" +
                    Number(shape.width * 0.5F * SIDE) + "\" ry=\"" + Number(shape.height * 0.5F * SIDE) +
                    "\" " + Paint(shape.color) + "/>\n";
            break;
        case platform::Sprite::Bead: {
            std::size_t index = 0;
            // The index of the colour in beadColors names its gradient. The search stops at the
            // end for a new colour, which is then defined once; 25 beads of one colour all refer
            // to bead0. The negative y scale in the transform below turns the bead's upward y into
            // SVG's downward one.
            while (index < beadColors.size() && beadColors[index] != shape.color) {
                ++index;
            }
            const std::string id = "bead" + std::to_string(index);
            if (index == beadColors.size()) {
                beadColors.push_back(shape.color);
                defs += BeadGradient(id, shape.color) + "\n";
            }
            // Drawn in the bead's own square, y up: the rounding is a stroke as wide as twice the
            // distance the shape reaches past its core outline, stretched with the bead like the mask.
            body += "<polygon transform=\"translate(" + Number((shape.left + shape.width * 0.5F) * SIDE) +
                    " " + Number((shape.top + shape.height * 0.5F) * SIDE) + ") scale(" +
                    Number(shape.width * 0.5F * SIDE) + " " + Number(-shape.height * 0.5F * SIDE) +
                    ")\" points=\"" + outline + "\" fill=\"url(#" + id + ")\" stroke=\"url(#" + id +
                    ")\" stroke-width=\"" + Number(2.0F * render::ShapeMask::BEAD_ROUNDING) +
                    "\" stroke-linejoin=\"round\"/>\n";
            break;
        }
        default:
            break;
        }
    }
    // The definitions are complete only after the loop, which is why they are collected apart from
    // the body and joined ahead of it here.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
           "<defs>\n" +
           defs + "</defs>\n" + body + "</svg>\n";
}

} // namespace icon
