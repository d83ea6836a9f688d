#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform
class ReadingPractice;

namespace app {

/// Builds the bead-reading practice's record ("ReadingRecordData") and its panels in the practice
/// window: the settings, the item, the typed answer and the result (object names: PracticeScene.h).
/// `soroban` carries the abacus the numbers are read off and set on.
ReadingPractice& BuildReadingPractice(platform::Scene& scene, platform::GameObject& window,
                                      platform::GameObject& soroban);

} // namespace app
