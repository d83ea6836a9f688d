#pragma once

#include "platform/Vector.h"

namespace platform {
class Component;
class Transform;
} // namespace platform
class SoundEffectMng;

// What the one-bead and the five-bead share in handling touches and sound.
namespace bead_touch {

/// The bead's own fields where a grab records the drag it starts.
struct DragStart {
    int& touchIndex;
    platform::Vector3& nowMousePosi;
    platform::Vector2& nowTouchPosi;
    bool& isAddProc;
};

/// The index of the first touch whose ray hits the bead's own box collider first; `previous` when
/// no touch does.
int FindGrabbingTouch(const platform::Component& bead, int previous);

/// The grab both bead kinds begin a drag with: finds the grabbing touch, records where it is, and
/// points the drag away from the bead's counted state. False when no touch is down or the kept
/// index names a touch that has gone since: then only the index is recorded.
bool Grab(const platform::Component& bead, bool isAdded, DragStart start);

/// Whether touch `touchIndex` went down in this frame, rather than sliding in from elsewhere.
bool PressedThisFrame(const platform::Component& bead, int touchIndex);

/// A touch's world point: its screen position through the main camera at depth 0.
platform::Vector3 WorldPoint(const platform::Component& bead, platform::Vector2 screen);

/// The finger's vertical movement from `lastPoint` to `point`, world units, moving `lastPoint` on.
/// A point that is not a finite number moves nothing and is not kept, so a bad touch position never
/// reaches a bead and the drag goes on from the last good one.
float FollowFinger(platform::Vector3& lastPoint, platform::Vector3 point);

/// Moves a bead by `dy` along the world vertical axis, then keeps its local Y within [low, high].
/// A position that comes out as NaN leaves the bead where it was.
void MoveClamped(platform::Transform& bead, float dy, float low, float high);

/// The bead click (clip 0), when the bead's sound is on and it found a player.
void Click(SoundEffectMng* player, bool isSEON);

} // namespace bead_touch
