#pragma once

#include "platform/Vector.h"

namespace platform {
class Component;
}
class SoundEffectMng;

// What the one-bead and the five-bead share in handling touches and sound.
namespace bead_touch {

/// The index of the first touch whose ray hits the bead's own box collider first; `previous` when
/// no touch does.
int FindGrabbingTouch(const platform::Component& bead, int previous);

/// A touch's world point: its screen position through the main camera at depth 0.
platform::Vector3 WorldPoint(const platform::Component& bead, platform::Vector2 screen);

/// The bead click (clip 0), when the bead's sound is on and it found a player.
void Click(SoundEffectMng* player, bool isSEON);

} // namespace bead_touch
