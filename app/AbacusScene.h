#pragma once

namespace platform {
class GameObject;
class Material;
class Scene;
} // namespace platform

namespace app {

/// The objects of the abacus that the rest of the scene wires to.
struct AbacusObjects {
    platform::GameObject* panel = nullptr;       ///< "SorobanArea": the panel the abacus follows.
    platform::GameObject* scaler = nullptr;      ///< "SorobanScaler1": the abacus's top object.
    platform::GameObject* soroban = nullptr;     ///< Carries the Soroban component.
    platform::GameObject* resetButton = nullptr; ///< The clear button.
    platform::Material* beadMaterial = nullptr;  ///< The colour every bead is drawn in.
    platform::Material* rodMaterial = nullptr;   ///< The colour every rod is drawn in.
};

/// The app's rods, from right to left; rod 0 holds the ones place.
inline constexpr int ABACUS_ROD_COUNT = 13;

/// Builds the abacus in the lower middle of the 720x1280 reference screen (world units, origin at the
/// screen's centre): frame, beam with unit dots, rods and beads, and the clear button below it.
/// The abacus follows the panel "SorobanArea" (its question window is set by the caller). Rod i is
/// the object "Rod<i>", its column "Rod<i>Area", its one-beads "Rod<i>Dama1_<j>" (j = 0 next to the beam) and
/// its five-bead "Rod<i>Dama5".
/// `rodCount` (at least 1) widens or narrows the frame by one rod pitch per rod; the reference screen
/// fits the app's 13, more are for measuring how the frame cost grows.
AbacusObjects BuildAbacus(platform::Scene& scene, platform::GameObject* parent = nullptr,
                          int rodCount = ABACUS_ROD_COUNT);

} // namespace app
