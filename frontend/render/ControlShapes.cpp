/*
 * Turns a toggle's or slider's current state into pill and circle commands appended to a draw
 * list. Shapes go in back to front, track first and knob or handle last. Each colour is scaled by
 * the caller's alpha, and a shape that would show nothing is dropped, so the number of commands
 * can vary with the state.
 */
#include "frontend/render/ControlShapes.h"

#include "platform/ui/Slider.h"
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
    AddIfVisible(list, platform::Sprite::Pill, box,
                 WithAlpha(on ? toggle.onColor() : toggle.offColor(), alpha));
    const float knob = std::min(box.w, box.h) * TOGGLE_KNOB;
    // The gap above and below the knob is reused at the track's ends: a 100 by 50 box gives a knob
    // of 40 and an inset of 5, so the knob starts 5 from the left when off and 55 when on.
    const float inset = (box.h - knob) * 0.5F;
    const float x = on ? box.x + box.w - inset - knob : box.x + inset;
    AddIfVisible(list, platform::Sprite::Circle, {x, box.y + inset, knob, knob},
                 WithAlpha(toggle.knobColor(), alpha));
}

void AddSliderShapes(const platform::Slider& slider, PixelRect box, float alpha, DrawList& list) {
    const float thickness = box.h * platform::Slider::TRACK_THICKNESS;
    const float trackTop = box.y + (box.h - thickness) * 0.5F;
    AddIfVisible(list, platform::Sprite::Pill, {box.x, trackTop, box.w, thickness},
                 WithAlpha(slider.trackColor(), alpha));
    const float centre = platform::Slider::HandleCentre(box.x, box.w, box.h, slider.normalizedValue());
    // With the handle's centre at box.x the fill has no width and is skipped; the changed count
    // makes SceneRenderer::PatchEntry fall back to a whole build.
    AddIfVisible(list, platform::Sprite::Pill, {box.x, trackTop, centre - box.x, thickness},
                 WithAlpha(slider.fillColor(), alpha));
    const float handle = std::min(box.w, box.h);
    AddIfVisible(list, platform::Sprite::Circle,
                 {centre - handle * 0.5F, box.y + (box.h - handle) * 0.5F, handle, handle},
                 WithAlpha(slider.handleColor(), alpha));
}

} // namespace render
