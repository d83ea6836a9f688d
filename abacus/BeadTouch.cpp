#include "abacus/BeadTouch.h"

#include "platform/BoxCollider.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "storage/SoundEffectMng.h"

#include <array>
#include <cmath>

namespace bead_touch {
namespace {

constexpr int BEAD_CLICK_CLIP = 0;
/// Hits collected per ray; only the first is examined.
constexpr std::size_t RAY_HITS = 16;

} // namespace

int FindGrabbingTouch(const platform::Component& bead, int previous) {
    const auto* own = bead.gameObject().GetComponent<platform::BoxCollider>();
    const platform::Input& input = bead.scene().input();
    std::array<platform::RaycastHit, RAY_HITS> hits{};
    for (int i = 0; i < input.touchCount(); ++i) {
        if (bead.scene().RaycastNonAlloc(input.GetTouch(i).position, hits) > 0 && hits[0].collider == own) {
            return i;
        }
    }
    return previous;
}

bool Grab(const platform::Component& bead, bool isAdded, DragStart start) {
    const platform::Input& input = bead.scene().input();
    if (input.touchCount() == 0) {
        return false;
    }
    start.touchIndex = FindGrabbingTouch(bead, start.touchIndex);
    // The kept index may belong to a touch that has gone since; then there is nothing to follow.
    if (start.touchIndex >= input.touchCount()) {
        return false;
    }
    const platform::Touch& touch = input.GetTouch(start.touchIndex);
    start.nowMousePosi = WorldPoint(bead, touch.position);
    start.nowTouchPosi = touch.position;
    start.isAddProc = !isAdded;
    return true;
}

bool PressedThisFrame(const platform::Component& bead, int touchIndex) {
    const platform::Input& input = bead.scene().input();
    return touchIndex >= 0 && touchIndex < input.touchCount() &&
           input.GetTouch(touchIndex).phase == platform::TouchPhase::Began;
}

platform::Vector3 WorldPoint(const platform::Component& bead, platform::Vector2 screen) {
    return bead.scene().camera().ScreenToWorldPoint({screen.x, screen.y, 0.0F});
}

float FollowFinger(platform::Vector3& lastPoint, platform::Vector3 point) {
    if (!std::isfinite(point.y)) {
        return 0.0F;
    }
    const float dy = point.y - lastPoint.y;
    lastPoint = point;
    // A grab at a bad position left no good point to measure from: the drag starts here.
    return std::isfinite(dy) ? dy : 0.0F;
}

void MoveClamped(platform::Transform& bead, float dy, float low, float high) {
    const float before = bead.localPosition().y;
    bead.Translate({0.0F, dy, 0.0F});
    platform::Vector3 p = bead.localPosition();
    // NaN fails every comparison, so it is caught before the limits, which it would slip past.
    if (std::isnan(p.y)) {
        p.y = before;
    } else if (p.y > high) {
        p.y = high;
    } else if (p.y < low) {
        p.y = low;
    }
    bead.SetLocalPosition(p);
}

void Click(SoundEffectMng* player, bool isSEON) {
    if (isSEON && player != nullptr) {
        player->PlayOneShot(BEAD_CLICK_CLIP);
    }
}

} // namespace bead_touch
