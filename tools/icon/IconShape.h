#pragma once

#include "platform/Color.h"
#include "platform/ui/Image.h"

namespace icon {

/// One shape of the icon, in the icon's square: 0..1 both ways, y growing downwards.
struct IconShape {
    platform::Sprite sprite = platform::Sprite::Rect;
    float left = 0.0F;
    float top = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
    platform::Color32 color;
    /// Of a RoundedRect: the radius of its corners, in the same units.
    float cornerRadius = 0.0F;
};

} // namespace icon
