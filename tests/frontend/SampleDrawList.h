#pragma once

#include "frontend/render/DrawList.h"

namespace sample {

/// A 450x800 frame of every kind of shape the app draws, at the fractional places and sizes the
/// app's layout gives them: a page, nested panels, buttons, a pill, a half-filled bar, rods, a row
/// of beads, dots and marks. No text: its pixels depend on the installed font.
inline void BuildDrawList(render::DrawList& list) {
    using platform::Color;
    using platform::Sprite;
    list.Clear();
    list.targetWidth = 450;
    list.targetHeight = 800;
    list.pixelsPerUnit = 0.625F;
    const Color page{0.930F, 0.900F, 0.840F, 1.0F};
    const Color dark{0.227F, 0.133F, 0.071F, 1.0F};
    const Color light{0.886F, 0.824F, 0.706F, 1.0F};
    const Color paper{0.980F, 0.961F, 0.910F, 1.0F};
    const Color green{0.110F, 0.251F, 0.204F, 1.0F};
    const Color red{0.698F, 0.133F, 0.133F, 1.0F};
    const Color wood{0.871F, 0.800F, 0.675F, 1.0F};
    const Color rod{0.502F, 0.408F, 0.298F, 1.0F};
    const Color bead{0.361F, 0.227F, 0.129F, 1.0F};
    list.AddShape(Sprite::Rect, {0.0F, 0.0F, 450.0F, 800.0F}, page);
    list.AddShape(Sprite::RoundedRect, {6.25F, 5.0F, 437.5F, 283.75F}, green);
    list.AddShape(Sprite::RoundedRect, {6.25F, 6.25F, 437.5F, 281.25F}, dark);
    list.AddShape(Sprite::RoundedRect, {10.0F, 10.0F, 430.0F, 273.75F}, paper);
    for (int i = 0; i < 5; ++i) {
        const float x = 29.38F + static_cast<float>(i) * 80.0F;
        list.AddShape(Sprite::RoundedRect, {x, 131.25F, 71.25F, 41.25F}, i == 0 ? dark : light);
    }
    list.AddShape(Sprite::RoundedRect, {143.75F, 226.25F, 162.5F, 41.25F}, red);
    list.AddShape(Sprite::Pill, {30.62F, 190.0F, 120.0F, 27.5F}, green);
    list.AddFilledShape(Sprite::RoundedRect, {180.0F, 190.0F, 240.0F, 27.5F}, light,
                        platform::FillMethod::Horizontal, 0.6F);
    for (int i = 0; i < 3; ++i) {
        list.AddShape(Sprite::Star, {155.0F + static_cast<float>(i) * 50.0F, 60.0F, 40.0F, 40.0F}, light);
    }
    list.AddShape(Sprite::Check, {40.0F, 60.0F, 37.5F, 37.5F}, red);
    list.AddShape(Sprite::Cross, {90.0F, 60.0F, 37.5F, 37.5F}, red);
    list.AddShape(Sprite::RoundedRect, {1.25F, 496.25F, 447.5F, 170.0F}, dark);
    list.AddShape(Sprite::Rect, {12.5F, 507.5F, 425.0F, 147.5F}, wood);
    for (int i = 0; i < 13; ++i) {
        const float x = 15.0F + static_cast<float>(i) * 32.5F;
        list.AddShape(Sprite::Rect, {x + 13.12F, 507.5F, 3.75F, 147.5F}, rod);
        list.AddShape(Sprite::Bead, {x, 508.75F, 30.0F, 17.5F}, bead);
        list.AddShape(Sprite::Bead, {x, 583.75F + static_cast<float>(i % 3) * 0.5F, 30.0F, 17.5F}, bead);
    }
    for (int i = 0; i < 4; ++i) {
        list.AddShape(Sprite::Circle, {43.75F + static_cast<float>(i) * 97.5F, 554.38F, 5.0F, 5.0F}, dark);
    }
    list.AddShape(Sprite::RoundedRect, {346.88F, 681.25F, 93.75F, 40.0F}, dark);
}

} // namespace sample
