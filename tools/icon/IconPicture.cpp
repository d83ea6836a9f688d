/*
 * Builds the icon as a list of flat shapes, worked out in the abacus's world units and turned by
 * Placer into fractions of the icon's square. The variant settles the scale and whether a ground
 * comes first; the rest of the drawing is shared. Later shapes cover earlier ones, so the order of
 * the calls is the layering: frame, inner field, rods with their beads, beam, dots.
 */
#include "tools/icon/IconPicture.h"

#include "abacus/SorobanDama5.h"
#include "app/AbacusLook.h"
#include "app/MenuPalette.h"

#include <array>
#include <cmath>

namespace icon {
namespace {

using platform::Sprite;

// Five rods are about as wide as the abacus is high, so the icon's square holds them at the app's
// proportions; the digits show every kind of bead position.
constexpr int RODS = 5;
constexpr std::array<int, RODS> DIGITS{2, 0, 7, 5, 1};
constexpr float PLAIN_WIDTH = 0.94F;
constexpr float MASKABLE_SAFE_DIAMETER = 0.80F;
// The frame's corners as the app's back ends round a RoundedRect, in world units.
constexpr float FRAME_CORNER = 14.0F;

/// Lays world rectangles (y up, origin at the abacus's centre) into the icon's square.
class Placer {
public:
    Placer(float scale) : _scale(scale) {}

    void Add(std::vector<IconShape>& shapes, Sprite sprite, float centreX, float centreY, float width,
             float height, platform::Color32 color, float corner = 0.0F) const {
        // IconShape wants the top-left corner with y downwards, so y is negated and the top edge
        // is centreY plus half the height. At scale 0.01, a 20 x 20 box centred on (0, 10) gets
        // left 0.4, top 0.3 and sides of 0.2.
        shapes.push_back({sprite, 0.5F + (centreX - width * 0.5F) * _scale,
                          0.5F - (centreY + height * 0.5F) * _scale, width * _scale, height * _scale, color,
                          corner * _scale});
    }

private:
    float _scale;
};

} // namespace

std::vector<IconShape> IconPicture(IconVariant variant) {
    using namespace app;
    const float innerHalfWidth = InnerHalfWidth(RODS);
    const float outerWidth = 2.0F * (innerHalfWidth + BORDER);
    std::vector<IconShape> shapes;
    float scale = PLAIN_WIDTH / outerWidth;
    if (variant == IconVariant::Maskable) {
        // The abacus's diagonal becomes 0.80, which puts its corners on the safe circle; fitting
        // only the width to 0.80 would push them outside it.
        scale = MASKABLE_SAFE_DIAMETER / std::hypot(outerWidth, OUTER_HEIGHT);
        shapes.push_back({Sprite::Rect, 0.0F, 0.0F, 1.0F, 1.0F, MENU_PAPER, 0.0F});
    }
    const Placer place(scale);

    place.Add(shapes, Sprite::RoundedRect, 0.0F, 0.0F, outerWidth, OUTER_HEIGHT, FRAME_COLOR, FRAME_CORNER);
    place.Add(shapes, Sprite::Rect, 0.0F, 0.0F, 2.0F * innerHalfWidth, INNER_HEIGHT, INNER_COLOR);
    for (int index = 0; index < RODS; ++index) {
        const float x = RodX(index, RODS);
        // DIGITS is read from its end: rod 0 shows 1 and rod 4 shows 2.
        const int digit = DIGITS[static_cast<std::size_t>(RODS - 1 - index)];
        place.Add(shapes, Sprite::Rect, x, 0.0F, ROD_WIDTH, INNER_HEIGHT, ROD_COLOR);
        for (int j = 0; j < 4; ++j) {
            const float counted = ONE_BEAD_COUNTED_0 - BEAD_HEIGHT * static_cast<float>(j);
            // The digit 7 leaves 2 after the five bead, so beads 0 and 1 stay at the counted
            // height and beads 2 and 3 sit ONE_BEAD_TRAVEL lower.
            const float y = INNER_BOTTOM + (j < digit % 5 ? counted : counted - ONE_BEAD_TRAVEL);
            place.Add(shapes, Sprite::Bead, x, y, BEAD_WIDTH, BEAD_HEIGHT, BEAD_COLOR);
        }
        const float five = digit >= 5 ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y;
        place.Add(shapes, Sprite::Bead, x, UPPER_ORIGIN + five, BEAD_WIDTH, BEAD_HEIGHT, BEAD_COLOR);
    }
    const float beamCentre = BEAM_BOTTOM + BEAM * 0.5F;
    const float beamWidth = 2.0F * innerHalfWidth;
    place.Add(shapes, Sprite::Rect, 0.0F, beamCentre, beamWidth, BEAM, BEAM_COLOR);
    // A strip 2 high, centred 1 inside the beam's edge, ends flush with that edge.
    place.Add(shapes, Sprite::Rect, 0.0F, beamCentre + BEAM * 0.5F - 1.0F, beamWidth, 2.0F, BEAM_EDGE_COLOR);
    place.Add(shapes, Sprite::Rect, 0.0F, beamCentre - BEAM * 0.5F + 1.0F, beamWidth, 2.0F, BEAM_EDGE_COLOR);
    for (int i = UNIT_DOT_STEP; i < RODS; i += UNIT_DOT_STEP) {
        const float x = (RodX(i, RODS) + RodX(i - 1, RODS)) * 0.5F;
        place.Add(shapes, Sprite::Circle, x, beamCentre, UNIT_DOT, UNIT_DOT, DOT_COLOR);
    }
    return shapes;
}

} // namespace icon
