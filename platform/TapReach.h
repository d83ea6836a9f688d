#pragma once

namespace platform {

class GameObject;
class Scene;

/// Whether a tap at the centre of the object's UI rectangle would reach the object now: it is active,
/// no rectangle that takes input lies over that point above it, and it is the first object from
/// the one hit up the parent chain that takes pointer notifications. A key that stands for a tap
/// asks this first, so that it is refused wherever the tap would be (under a pop-up, while its group
/// lets touches through, when hidden).
bool TapWouldReach(const Scene& scene, const GameObject& object);

} // namespace platform
