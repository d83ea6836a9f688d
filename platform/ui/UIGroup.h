#pragma once

#include "platform/Component.h"

namespace platform {

class GameObject;

/// The alpha/interactable/blocks-input group of a panel. Its values combine with those of the groups
/// above it: alphas multiply, each first clamped to 0..1, and interactable and blocks-input hold only
/// where every group says so.
class UIGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { AssignDrawn(_alpha, alpha); }
    bool interactable = true;
    bool blocksRaycasts = true;

    /// `alpha` clamped to 0..1; a value that is not a number counts as 0.
    float ClampedAlpha() const {
        if (!(_alpha > 0.0F)) {
            return 0.0F;
        }
        return _alpha < 1.0F ? _alpha : 1.0F;
    }

    /// The combined values for an object, from its own group (if any) and all groups above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

private:
    float _alpha = 1.0F;
};

} // namespace platform
