#pragma once

namespace platform {
class Scene;
class GameObject;
} // namespace platform
class CarryPractice;
class Soroban;

namespace app {

/// Builds the carrying practice's panels in the practice window: the setting (the mode's four
/// buttons, digits and lines) and the column with its hand-in, its mark and "Next"; the column is
/// worked on `abacus` (object names: PracticeScene.h).
CarryPractice& BuildCarryPractice(platform::Scene& scene, platform::GameObject& window, Soroban& abacus);

} // namespace app
