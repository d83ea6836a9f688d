#pragma once

#include "abacus/IAbacusDisplay.h"
#include "abacus/LayoutTouchWindow.h"
#include "platform/Vector.h"

#include <vector>

namespace platform {
class GameObject;
class UIRect;
} // namespace platform

/// The abacus panel: a rectangle on the UI canvas that the abacus follows, placed at the panel's
/// position and scaled by the panel's factor. While the layout menu is open the panel takes presses
/// and is dragged and pinched (LayoutTouchWindow); at other times touches pass through to the beads.
/// At start the abacus is put on the panel and fitted to its height.
class SorobanArea : public LayoutTouchWindow, public IAbacusDisplay {
public:
    /// The abacus's top object.
    platform::GameObject* SorobanScaler1 = nullptr;
    /// A marker inside the abacus; its distance from SorobanScaler1 is the abacus length that the start
    /// fit matches to the panel's height.
    platform::GameObject* SorobanScaler2 = nullptr;
    /// One rectangle per rod with a SorobanAreaItem; index 0 is the lowest place, higher indexes lie
    /// further left.
    std::vector<platform::GameObject*> SorobanItems;
    /// The question window; IsAbacusDisplayed measures its rectangle.
    platform::GameObject* MainWindowLayout = nullptr;
    /// The abacus; nothing here reads it.
    platform::GameObject* Soroban = nullptr;

    void Start() override;
    /// The move step, then the pinch step, then the wheel.
    void Update() override;
    bool AtRest() const override { return !_isMoving && !_isPinching; }

    /// The start fit; runs once.
    void InitLayout();
    /// Puts the panel and the abacus at (posi.x, posi.y); the panel takes the scale, the abacus's scale
    /// is multiplied by it.
    void SetLayout(platform::Vector3 posi, platform::Vector3 scale);
    /// Puts the panel and the abacus at (posi.x, posi.y) with the panel at `scale` and the abacus at its
    /// start fit times `scale`, whatever they were before: a layout applied on top of another.
    void PlaceLayout(platform::Vector3 posi, platform::Vector3 scale);
    platform::Vector3 GetLayoutPosi() const;
    platform::Vector3 GetLayoutScale() const;
    void StartChangeLayout();
    void FinishChangeLayout();
    /// The panel and the abacus back to their start places and scales.
    void SetDefault();
    /// Whether the rods from the ones place through `digitnum` places are wholly on the screen and
    /// clear of the question window. False when the panel has no ones place or fewer rods; true for
    /// no rods at all.
    bool IsAbacusDisplayed(int digitnum) const override;
    /// Moves the panel and the abacus straight up, just far enough that no rod's column (where its
    /// beads run) lies under `bar`, a rectangle drawn over the abacus; returns whether they moved.
    bool MoveClearOf(const platform::UIRect& bar);

    /// World units left between the rods and a bar they are moved clear of, so that the rounding of
    /// scaled corners never leaves them a hair under it.
    static constexpr float BAR_CLEARANCE = 2.0F;

protected:
    platform::Vector3 ReferenceScale() const override { return _defaultWindowScale; }
    void OnWindowMoved() override;
    void OnPinchStarted() override;
    void OnPinchScaled(float factor) override;
    void OnRescaled(float factor) override;

private:
    void SetHitTarget(bool on);

    platform::Vector3 _defaultWindowPosiWorld;
    platform::Vector3 _defaultSorobanScale;
    platform::Vector3 _defaultWindowScale;
    platform::Vector3 _defaultSorobanPosiWorld;
    platform::Vector3 _startSorobanScale;
    bool _isInited = false;
};
