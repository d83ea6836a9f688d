#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform
class FlashPractice;

namespace app {

/// Builds the flash practice's record ("FlashRecordData") and its panels in the practice window: the
/// settings, the run, the answer and the result (object names: PracticeScene.h).
FlashPractice& BuildFlashPractice(platform::Scene& scene, platform::GameObject& window);

} // namespace app
