#pragma once

namespace platform {
class Scene;
class GameObject;
} // namespace platform
class AnzanPractice;

namespace app {

struct AbacusObjects;

/// Builds the beads-in-the-mind practice's panels in the practice window: the grade's choice, the
/// question with its keypad where the abacus lies (the abacus fades out meanwhile) and the result
/// (object names: PracticeScene.h). It reads the add/subtract grade table the tests run with.
AnzanPractice& BuildAnzanPractice(platform::Scene& scene, platform::GameObject& window,
                                  const AbacusObjects& abacus);

} // namespace app
