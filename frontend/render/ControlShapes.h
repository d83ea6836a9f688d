#pragma once

#include "frontend/render/DrawList.h"

namespace platform {
class Slider;
class Toggle;
} // namespace platform

namespace render {

// The controls whose look is their state: their shapes are made from that state at every build, so
// they never show a stale look. `box` is the control's UIRect in target pixels; `alpha` is the
// combined alpha of the groups above it.

/// A pill-shaped track in the on or off colour, with the knob at the right end when on.
void AddToggleShapes(const platform::Toggle& toggle, PixelRect box, float alpha, DrawList& list);

/// A thin pill-shaped track across the box, the fill over it from the left end to the handle, and the
/// round handle at the value.
void AddSliderShapes(const platform::Slider& slider, PixelRect box, float alpha, DrawList& list);

} // namespace render
