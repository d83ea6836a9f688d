#pragma once

#include "platform/Component.h"
#include "platform/PointerHandlers.h"
#include "platform/Vector.h"

#include <array>

namespace platform {
class UIRect;
}

/// A UI rectangle that the user drags with one finger and resizes with two while the layout menu is
/// open: the abacus panel and the question window. It receives the rectangle's press and release
/// notifications; the per-frame steps are run by the owner's Update, in the owner's order.
///
/// The press and release handlers count every touch of the frame, the lifting one included; the
/// per-frame move and pinch steps count only the fingers still down, so that a release that leaves
/// one finger on the rectangle goes on as a drag anchored on it. A drag is never anchored on the
/// lifting finger, which would hand it to the finger left outside.
///
/// The positions are world positions, only x and y change; the scales are local scales, only x and
/// y change. A screen position is converted to a world point through the main camera at depth 0.
///
/// Unlike a bare drag and pinch, the placement keeps the rectangle usable: a pinch or a wheel turn
/// keeps its scale between MIN_SCALE_RATE and MAX_SCALE_RATE times the scale it had at start, and a
/// move or a resize keeps at least KEEP_ON_SCREEN world units of it on the screen in x and in y (all
/// of it, where it is smaller), so that a finger can always take it again.
class LayoutTouchWindow : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler {
public:
    static constexpr float MIN_SCALE_RATE = 0.4F;
    static constexpr float MAX_SCALE_RATE = 2.5F;
    /// World units (reference pixels).
    static constexpr float KEEP_ON_SCREEN = 80.0F;
    /// The share of its size by which one wheel notch grows or shrinks the rectangle.
    static constexpr float WHEEL_STEP = 0.05F;

    /// True when the screen position's world point lies in the rectangle, edges included.
    bool checkInWindow(platform::Vector3 screenPosition) const;

    void OnPointerDownMoble();
    void OnPointerUpMoble();
    void MovingUpdateMoble();
    void PinchingUpdateMoble();
    /// Wheel over the rectangle while layout changes are enabled and no pinch is under way: scales it
    /// as a pinch that spreads the fingers by WHEEL_STEP of its diagonal per notch would.
    void WheelUpdate();

    // Mouse variants of press, release and move. Nothing calls them: the notifications and the
    // per-frame step use the touch variants.
    void OnPointerDownEditor();
    void OnPointerUpEditor();
    void MovingUpdateEditor();

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;

    bool IsMoving() const { return _isMoving; }
    bool IsPinching() const { return _isPinching; }
    bool IsLayoutChangeEnabled() const { return _isLayoutChangegEnabled; }

protected:
    /// The rectangle's corners in world units: bottom-left, top-left, top-right, bottom-right; all at
    /// the object's position when it has no UIRect.
    std::array<platform::Vector3, 4> Corners() const;
    platform::Vector3 ScreenToWorld(platform::Vector3 screen) const;

    /// The scale the bounds are measured from: the one recorded at start (none before: any scale).
    virtual platform::Vector3 ReferenceScale() const = 0;
    /// The rectangle has been moved to a new world position; what follows it moves too.
    virtual void OnWindowMoved() {}
    /// A pinch starts: the owner records the start scales of what follows the rectangle.
    virtual void OnPinchStarted() {}
    /// The rectangle's scale has become its pinch start scale times `factor`.
    virtual void OnPinchScaled(float factor) { (void)factor; }
    /// The rectangle's scale has been multiplied by `factor` (the wheel).
    virtual void OnRescaled(float factor) { (void)factor; }
    /// A mouse release; the question window also ends its pinch there.
    virtual void MouseReleased() { _isMoving = false; }

    bool _isLayoutChangegEnabled = false;
    bool _isMoving = false;
    platform::Vector3 _startWindowPosi;
    /// Screen position of the anchoring touch, z 0.
    platform::Vector3 _startInputPosi;
    bool _isPinching = false;
    /// World units.
    float _startDistance = 0.0F;
    /// The rectangle's diagonal at the pinch start, world units.
    float _startWindowDistance = 0.0F;
    float _pinchingRate = 0.0F;
    platform::Vector3 _startWindowScale;

private:
    void AnchorMove(platform::Vector2 screen);
    void StartPinch();
    /// The world position for the move step, from the anchor and the pointer's screen position now.
    void MoveFollowing(platform::Vector2 screen);
    /// `factor` kept within the scale bounds, for a scale of `from`.
    float BoundedFactor(platform::Vector3 from, float factor) const;
    /// Puts the rectangle at `position`, or as near as the on-screen bound allows.
    void PlaceWithinScreen(platform::Vector3 position);
    bool IsPointerOverWindow(platform::Vector2 screen) const;
};
