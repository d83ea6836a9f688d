#include "frontend/render/ControlShapes.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace render {
namespace {

/// The knob's diameter as a share of the track's height.
constexpr float TOGGLE_KNOB = 0.80F;

platform::Color WithAlpha(platform::Color color, float alpha) {
    color.a *= alpha;
    return color;
}

void AddIfVisible(DrawList& list, platform::Sprite sprite, PixelRect rect, platform::Color color) {
    if (color.a > 0.0F && rect.w > 0.0F && rect.h > 0.0F) {
        list.AddShape(sprite, rect, color);
    }
}

} // namespace

void AddToggleShapes(const platform::Toggle& toggle, PixelRect box, float alpha, DrawList& list) {
    const bool on = toggle.isOn();
    AddIfVisible(list, platform::Sprite::Pill, box, WithAlpha(on ? toggle.onColor : toggle.offColor, alpha));
    const float knob = std::min(box.w, box.h) * TOGGLE_KNOB;
    const float inset = (box.h - knob) * 0.5F;
    const float x = on ? box.x + box.w - inset - knob : box.x + inset;
    AddIfVisible(list, platform::Sprite::Circle, {x, box.y + inset, knob, knob},
                 WithAlpha(toggle.knobColor, alpha));
}

} // namespace render
