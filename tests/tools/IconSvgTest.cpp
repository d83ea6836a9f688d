/*
 * Parses the text from IconSvg and compares its elements with the shape list that it was made
 * from. One test follows the kind and order of the elements, the other the fill and outline of the
 * beads.
 */
#include "tools/icon/IconSvg.h"

#include "frontend/render/ShapeMask.h"
#include "tools/icon/IconPicture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>

namespace {

// Order matters because SVG paints later elements over earlier ones. `defs` is skipped since it
// draws nothing itself.
TEST(IconSvg, DrawsEveryShapeOfTheIconInOrder) {
    const auto shapes = icon::IconPicture(icon::IconVariant::Plain);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(icon::IconSvg(shapes).c_str()));
    const pugi::xml_node svg = document.child("svg");
    ASSERT_TRUE(svg);
    EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 512 512");

    std::size_t drawn = 0;
    for (const pugi::xml_node node : svg.children()) {
        if (std::string(node.name()) == "defs") {
            continue;
        }
        // Keeps the index inside `shapes` when the SVG has too many elements; the count after the
        // loop catches too few.
        ASSERT_LT(drawn, shapes.size());
        const platform::Sprite sprite = shapes[drawn].sprite;
        const std::string expected = sprite == platform::Sprite::Bead     ? "polygon"
                                     : sprite == platform::Sprite::Circle ? "ellipse"
                                                                          : "rect";
        EXPECT_EQ(node.name(), expected) << "shape " << drawn;
        ++drawn;
    }
    EXPECT_EQ(drawn, shapes.size());
}

TEST(IconSvg, BeadsShareOneGradientAndTheAppsOutline) {
    const auto shapes = icon::IconPicture(icon::IconVariant::Plain);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(icon::IconSvg(shapes).c_str()));
    const pugi::xml_node svg = document.child("svg");
    const auto gradients = svg.child("defs").children("linearGradient");
    // An exact count also makes sure that there is a first gradient to read the id from.
    ASSERT_EQ(std::distance(gradients.begin(), gradients.end()), 1);
    const std::string id = gradients.begin()->attribute("id").value();

    const pugi::xml_node bead = svg.child("polygon");
    ASSERT_TRUE(bead);
    EXPECT_EQ(std::string(bead.attribute("fill").value()), "url(#" + id + ")");
    const auto outline = render::ShapeMask::BeadOutline();
    const std::string firstCorner = std::to_string(outline[0][0]).substr(0, 4);
    // Compares four characters only, such as "0.25" out of "0.250000", because to_string always
    // writes six decimals.
    EXPECT_EQ(std::string(bead.attribute("points").value()).substr(0, 4), firstCorner);
    // A stroke is centred on its outline, so twice the rounding reaches out by exactly
    // BEAD_ROUNDING.
    EXPECT_EQ(bead.attribute("stroke-width").as_float(), 2.0F * render::ShapeMask::BEAD_ROUNDING);
}

} // namespace
