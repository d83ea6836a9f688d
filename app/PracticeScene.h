#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace app {

/// Builds the practice window over the test menu's area (its own menu, the flash practice's
/// settings, run, answer and result panels) and the "PracticeButton" in the test menu's lower right
/// corner that opens it. Objects by name: "PracticeWindow", "PracticeCloseButton",
/// "PracticeFlashButton"; "FlashPractice" carries the flash practice, with "FlashSettingWindow",
/// "FlashLevelDown"/"FlashLevelUp", "FlashDigitsDown"/"Up", "FlashCountDown"/"Up",
/// "FlashTimeDown"/"Up" (0.1 s), "FlashTimeDownMore"/"UpMore" (1 s), "FlashSubtraction",
/// "FlashStartButton", "FlashRunWindow", "FlashWaitReady", "FlashNumber", "FlashAnswerWindow", the keys
/// "FlashKey0".."FlashKey11" (7 8 9 / 4 5 6 / 1 2 3 / Clear 0 Delete) and "FlashKeyEnter",
/// "FlashResultWindow", "FlashMark", "FlashAgainButton", "FlashReplayButton", "FlashSettingsButton".
/// Build it after the test menu, so that the window covers it; `settingButton` (the settings menu's
/// button) closes it, since the settings menus lie below it.
void BuildPractice(platform::Scene& scene, platform::GameObject& selectMenu,
                   platform::GameObject& settingButton);

} // namespace app
