#pragma once

#include "platform/Vector.h"

namespace platform {
class Component;
}

/// Tells a tap on a bead from a drag: a press that went down on the bead and was lifted within
/// MAX_SECONDS, its finger never as far as the bead's height from where it went down. A finger that
/// slid onto the bead from elsewhere drags it. The bead feeds it the finger's world point once a
/// frame while it holds the touch.
class BeadTap {
public:
    static constexpr float MAX_SECONDS = 0.3F;

    /// The bead took the finger at `point`, world units; `pressedHere` when the finger went down
    /// on it in this frame rather than sliding onto it.
    void Begin(platform::Vector3 point, bool pressedHere);
    /// One frame of the press: `deltaTime` seconds, the finger now at `point`. A point that is not a
    /// finite number adds the time only.
    void Follow(platform::Vector3 point, float deltaTime);
    /// Whether the press so far is a tap on a bead `beadHeight` world units tall.
    bool IsTap(float beadHeight) const;

    /// The height in world units of the bead's own box collider; 0 without one, so that nothing it
    /// is pressed with counts as a tap.
    static float HeightOf(const platform::Component& bead);

private:
    platform::Vector3 _start;
    float _elapsed = 0.0F;
    float _farthest = 0.0F;
};
