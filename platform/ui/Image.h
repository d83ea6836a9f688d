#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Material.h"

namespace platform {

/// The shapes the renderer knows how to draw; each is drawn to fill the object's UIRect.
enum class Sprite {
    Rect,
    RoundedRect,
    Circle,
    Ring,  ///< A circle outline (the correct mark).
    Check, ///< A check mark.
    Cross, ///< A cross (the wrong mark).
    Line,  ///< A diagonal stroke from bottom-left to top-right.
    Star,
    Bead,     ///< A soroban bead: a flattened double cone seen from the front.
    Triangle, ///< Pointing up.
    Pill,     ///< A rectangle whose short ends are half circles.
};

enum class FillMethod {
    Horizontal, ///< Grows from the left edge.
    Vertical,   ///< Grows from the bottom edge.
    Radial360,  ///< Sweeps clockwise from the top.
};

/// A coloured shape in the object's UIRect. `fillAmount` (0..1, clamped) shows part of it.
class Image : public Component {
public:
    Sprite sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { AssignDrawn(_sprite, sprite); }
    Color color() const { return _color; }
    void SetColor(Color color) { AssignDrawn(_color, color); }
    /// When set, the shape is drawn in the material's colour and `color` is not used.
    const Material* material() const { return _material; }
    void SetMaterial(const Material* material) { AssignDrawn(_material, material); }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { AssignDrawn(_fillMethod, method); }
    /// Whether `fillAmount` applies; when false the whole shape is drawn.
    bool filled() const { return _filled; }
    void SetFilled(bool filled) { AssignDrawn(_filled, filled); }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) {
        AssignDrawn(_fillAmount, amount < 0.0F ? 0.0F : (amount > 1.0F ? 1.0F : amount));
    }

    /// The colour the shape is drawn in.
    Color DrawnColor() const { return _material != nullptr ? _material->color() : _color; }

private:
    Sprite _sprite = Sprite::Rect;
    Color _color;
    const Material* _material = nullptr;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _filled = false;
    float _fillAmount = 1.0F;
};

} // namespace platform
