/*
 * Turns touches and wheel turns into moves and scalings of a UI rectangle. Press and release
 * handlers choose between a drag and a pinch and record the start values; the per-frame steps
 * compute the rectangle from those start values and drop their gesture when the number of fingers
 * no longer fits. The wheel needs no recorded start and works on the current scale. Drag, pinch
 * and wheel all end in PlaceWithinScreen, which applies the on-screen bound and tells the owner
 * through OnWindowMoved.
 */
#include "abacus/LayoutTouchWindow.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/UIRect.h"

#include <algorithm>

namespace {

using platform::Vector2;
using platform::Vector3;

Vector3 OnScreenPlane(Vector2 screen) {
    return {screen.x, screen.y, 0.0F};
}

/// The fingers still down this frame: the per-frame steps leave out a touch that is lifting, which
/// only the release handler counts, so that a release's re-anchoring holds from its own frame on.
struct DownTouches {
    int count = 0;
    std::array<Vector2, 2> first{}; ///< The first two, in list order.
};

bool IsStillDown(const platform::Touch& touch) {
    return touch.phase != platform::TouchPhase::Ended && touch.phase != platform::TouchPhase::Canceled;
}

DownTouches TouchesDown(const platform::Input& input) {
    DownTouches down;
    for (const platform::Touch& touch : input.touches()) {
        if (!IsStillDown(touch)) {
            continue;
        }
        if (down.count < 2) {
            down.first[static_cast<std::size_t>(down.count)] = touch.position;
        }
        // The count goes on past the two stored positions, so a third finger gives 3 and ends a
        // pinch, which needs exactly 2.
        ++down.count;
    }
    return down;
}

} // namespace

std::array<Vector3, 4> LayoutTouchWindow::Corners() const {
    if (const auto* rect = gameObject().GetComponent<platform::UIRect>()) {
        return rect->GetWorldCorners();
    }
    // Without a UIRect the rectangle has no size: its diagonal is 0, a case that the pinch step
    // tests for before dividing.
    const Vector3 at = transform().position();
    return {at, at, at, at};
}

Vector3 LayoutTouchWindow::ScreenToWorld(Vector3 screen) const {
    return MainCamera().ScreenToWorldPoint({screen.x, screen.y, 0.0F});
}

bool LayoutTouchWindow::checkInWindow(Vector3 screenPosition) const {
    const Vector3 w = ScreenToWorld(screenPosition);
    const auto corners = Corners();
    // Corners 0 and 2 are bottom-left and top-right; two opposite corners are enough because the
    // rectangle is taken to be parallel to the screen axes.
    return corners[0].x <= w.x && w.x <= corners[2].x && corners[0].y <= w.y && w.y <= corners[2].y;
}

// Both starts are recorded together, because MoveFollowing adds the finger's travel since
// _startInputPosi to _startWindowPosi. Renewing just one of them would make the rectangle jump.
void LayoutTouchWindow::AnchorMove(Vector2 screen) {
    _isMoving = true;
    _isPinching = false;
    _startWindowPosi = transform().position();
    _startInputPosi = OnScreenPlane(screen);
}

// Needs at least two touches in the list, since it reads touches 0 and 1. The pinch step measures
// each frame against the values recorded here and not against the frame before, so rounding does
// not build up. OnPinchStarted comes last, when these values are complete.
void LayoutTouchWindow::StartPinch() {
    const platform::Input& input = GetInput();
    _isPinching = true;
    _isMoving = false;
    const Vector3 a = ScreenToWorld(OnScreenPlane(input.GetTouch(0).position));
    const Vector3 b = ScreenToWorld(OnScreenPlane(input.GetTouch(1).position));
    _startDistance = Vector2::Distance(a.XY(), b.XY());
    const auto corners = Corners();
    _startWindowDistance = Vector2::Distance(corners[0].XY(), corners[2].XY());
    _pinchingRate = _startWindowDistance > 0.0F ? _startDistance / _startWindowDistance : 0.0F;
    _startWindowScale = transform().localScale();
    OnPinchStarted();
}

void LayoutTouchWindow::OnPointerDownMoble() {
    if (!_isLayoutChangegEnabled) {
        return;
    }
    const platform::Input& input = GetInput();
    const int count = input.touchCount();
    if (count >= 3 || count == 0) {
        _isPinching = false;
        _isMoving = false;
        return;
    }
    if (count == 1) {
        // The press was notified to this rectangle, so a lone touch is not tested against the
        // bounds again.
        _isMoving = true;
        _startWindowPosi = transform().position();
        _startInputPosi = OnScreenPlane(input.GetTouch(0).position);
        return;
    }
    _startWindowPosi = transform().position();
    const bool firstInside = checkInWindow(OnScreenPlane(input.GetTouch(0).position));
    const bool secondInside = checkInWindow(OnScreenPlane(input.GetTouch(1).position));
    if (firstInside && secondInside) {
        StartPinch();
    } else if (firstInside != secondInside) {
        // With two touches down the move step ends this move at once; the release re-anchors it.
        _isMoving = true;
        _isPinching = false;
        _startInputPosi = OnScreenPlane(input.GetTouch(1).position);
    } else {
        _isMoving = false;
        _isPinching = false;
    }
}

void LayoutTouchWindow::OnPointerUpMoble() {
    if (!_isLayoutChangegEnabled) {
        return;
    }
    // The touch that is lifting is still in the list.
    const platform::Input& input = GetInput();
    const int count = input.touchCount();
    // The one touch in the list may be the one lifting. A move anchored on it ends at the next
    // move step, where TouchesDown leaves it out and the count is 0.
    if (count == 1) {
        const Vector2 at = input.GetTouch(0).position;
        if (checkInWindow(OnScreenPlane(at))) {
            AnchorMove(at);
        } else {
            _isMoving = false;
            _isPinching = false;
        }
        return;
    }
    if (count == 2) {
        const platform::Touch& first = input.GetTouch(0);
        const platform::Touch& second = input.GetTouch(1);
        const bool firstInside = checkInWindow(OnScreenPlane(first.position));
        const bool secondInside = checkInWindow(OnScreenPlane(second.position));
        if (firstInside && secondInside) {
            // The pinch goes on from the values of its start.
            _isPinching = true;
            _isMoving = false;
        } else if (firstInside && IsStillDown(first)) {
            AnchorMove(first.position);
        } else if (secondInside && IsStillDown(second)) {
            AnchorMove(second.position);
        } else {
            // Neither inside, or the one inside is the finger lifting: the move step would follow the
            // finger left outside, and the rectangle would jump to it.
            _isMoving = false;
            _isPinching = false;
        }
        return;
    }
    _isMoving = false;
    _isPinching = false;
}

void LayoutTouchWindow::MovingUpdateMoble() {
    const DownTouches down = TouchesDown(GetInput());
    // A second finger ends the drag even when it went down outside the rectangle.
    if (down.count != 1) {
        _isMoving = false;
        return;
    }
    MoveFollowing(down.first[0]);
}

void LayoutTouchWindow::MoveFollowing(Vector2 screen) {
    const Vector3 p = ScreenToWorld(OnScreenPlane(screen));
    const Vector3 q = ScreenToWorld(_startInputPosi);
    const Vector3 now = transform().position();
    // The whole offset since the anchor is added to the start position: start x 100, anchor at 40
    // and finger now at 55 give 115. A rectangle held back at the screen's edge therefore meets
    // the finger again when it returns, instead of keeping a lag.
    PlaceWithinScreen({_startWindowPosi.x + p.x - q.x, _startWindowPosi.y + p.y - q.y, now.z});
}

void LayoutTouchWindow::PinchingUpdateMoble() {
    const DownTouches down = TouchesDown(GetInput());
    if (down.count != 2) {
        _isPinching = false;
        return;
    }
    const Vector3 first = OnScreenPlane(down.first[0]);
    const Vector3 second = OnScreenPlane(down.first[1]);
    // The test uses the rectangle as scaled and moved so far, so a pinch also ends when shrinking
    // leaves a finger outside.
    if (!checkInWindow(first) || !checkInWindow(second)) {
        _isPinching = false;
        return;
    }
    // The negated comparison catches NaN as well as 0, and the scale then stays as it is.
    if (!(_startWindowDistance > 0.0F)) {
        return;
    }
    const float d = Vector2::Distance(ScreenToWorld(first).XY(), ScreenToWorld(second).XY());
    // The rate times the change over the start distance, written so that fingers pressed at one
    // point (a start distance of 0) cannot divide by zero: the diagonal grows as the fingers spread.
    const float k = (d - _startDistance) / _startWindowDistance;
    // With a start diagonal of 500 and fingers spread from 200 to 300, k is 100 / 500 = 0.2 and
    // the factor 1.2 before the bounds. It applies to the start scale, not to the current one.
    const float factor = BoundedFactor(_startWindowScale, 1.0F + k);
    const Vector3 z = transform().localScale();
    transform().SetLocalScale({_startWindowScale.x * factor, _startWindowScale.y * factor, z.z});
    OnPinchScaled(factor);
    // Scaling shifts the edges while the object's position stays, so the on-screen bound is
    // applied again, after the new scale is set.
    PlaceWithinScreen(transform().position());
}

void LayoutTouchWindow::WheelUpdate() {
    const platform::Input& input = GetInput();
    const float notches = input.mouseWheel();
    // The wheel is ignored during a pinch because the pinch step sets the scale from its own start
    // value and would overwrite the wheel's change.
    if (!_isLayoutChangegEnabled || _isPinching || notches == 0.0F ||
        !IsPointerOverWindow(input.mousePosition())) {
        return;
    }
    const Vector3 from = transform().localScale();
    // Three notches give 1 + 0.05 * 3 = 1.15. The factor multiplies the current scale, so
    // successive turns build on each other; that is why the owner is told through OnRescaled and
    // not OnPinchScaled.
    const float factor = BoundedFactor(from, 1.0F + WHEEL_STEP * notches);
    transform().SetLocalScale({from.x * factor, from.y * factor, from.z});
    OnRescaled(factor);
    PlaceWithinScreen(transform().position());
}

bool LayoutTouchWindow::IsPointerOverWindow(Vector2 screen) const {
    // The wheel goes where a press there would go: to the topmost rectangle that takes input.
    for (const platform::GameObject* hit = scene().HitTestUI(screen); hit != nullptr;) {
        // The hit may be a child of this rectangle, so the loop climbs the parents until it meets
        // this object or runs out of them.
        if (hit == &gameObject()) {
            return true;
        }
        const platform::Transform* parent = hit->transform().parent();
        hit = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return false;
}

float LayoutTouchWindow::BoundedFactor(Vector3 from, float factor) const {
    // A scale that is zero, negative or NaN gives no usable bounds, and the factor 1 leaves it
    // unchanged.
    if (!(from.x > 0.0F)) {
        return 1.0F;
    }
    const Vector3 reference = ReferenceScale();
    const float base = reference.x > 0.0F ? reference.x : from.x;
    // The limits apply to the resulting scale, so they are turned into factors of the present one:
    // a reference of 1 and a scale of 2 give 0.2 to 1.25, which are scales of 0.4 to 2.5. Just x
    // is examined; callers use the same factor for y, which keeps the proportions.
    const float low = MIN_SCALE_RATE * base / from.x;
    const float high = MAX_SCALE_RATE * base / from.x;
    return std::clamp(factor, low, std::max(low, high));
}

void LayoutTouchWindow::PlaceWithinScreen(Vector3 position) {
    const auto corners = Corners();
    // The corners belong to the present position, so they are shifted to where they would be at
    // the requested one. This works wherever the object's pivot lies.
    const Vector3 offset = position - transform().position();
    const float left = corners[0].x + offset.x;
    const float right = corners[2].x + offset.x;
    const float bottom = corners[0].y + offset.y;
    const float top = corners[2].y + offset.y;
    const platform::Camera& camera = MainCamera();
    const Vector3 screenMin = ScreenToWorld({0.0F, 0.0F, 0.0F});
    const Vector3 screenMax = ScreenToWorld(
        {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight()), 0.0F});
    const float keepX = std::min(KEEP_ON_SCREEN, right - left);
    const float keepY = std::min(KEEP_ON_SCREEN, top - bottom);
    // With the screen's left edge at 0 and keepX at 80, a right edge at 50 falls short by 30, so
    // the rectangle moves 30 to the right.
    if (right < screenMin.x + keepX) {
        position.x += screenMin.x + keepX - right;
    } else if (left > screenMax.x - keepX) {
        position.x -= left - (screenMax.x - keepX);
    }
    if (top < screenMin.y + keepY) {
        position.y += screenMin.y + keepY - top;
    } else if (bottom > screenMax.y - keepY) {
        position.y -= bottom - (screenMax.y - keepY);
    }
    transform().SetPosition(position);
    // Comes after SetPosition, so that what follows the rectangle sees its final place, and also
    // runs when only the scale has changed.
    OnWindowMoved();
}

void LayoutTouchWindow::OnPointerDownEditor() {
    if (!_isLayoutChangegEnabled) {
        return;
    }
    _isMoving = true;
    _startWindowPosi = transform().position();
    _startInputPosi = OnScreenPlane(GetInput().mousePosition());
}

void LayoutTouchWindow::OnPointerUpEditor() {
    if (_isLayoutChangegEnabled) {
        MouseReleased();
    }
}

void LayoutTouchWindow::MovingUpdateEditor() {
    MoveFollowing(GetInput().mousePosition());
}

// The event's data is not needed: the handler reads the whole touch list, because telling a drag
// from a pinch takes the number of touches.
void LayoutTouchWindow::OnPointerDown(const platform::PointerEventData& data) {
    (void)data;
    OnPointerDownMoble();
}

void LayoutTouchWindow::OnPointerUp(const platform::PointerEventData& data) {
    (void)data;
    OnPointerUpMoble();
}
