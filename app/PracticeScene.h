#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace app {

struct AbacusObjects;

/// Builds the practice window over the test menu's area, with its menu of modes, and the
/// "PracticeButton" in the test menu's lower right corner that opens it. Objects by name:
/// "PracticeWindow", "PracticeCloseButton", "PracticeMenu" with "PracticeFlashButton",
/// "PracticeReadingButton", "PracticeAnzanButton", the lessons' button (LessonsScene.h) and
/// "PracticeCarryButton".
///
/// The flash practice: "FlashPractice"; "FlashSettingWindow" with "FlashLevelDown"/"FlashLevelUp",
/// "FlashDigitsDown"/"Up", "FlashCountDown"/"Up", "FlashTimeDown"/"Up" (0.1 s), "FlashTimeDownMore"/
/// "UpMore" (1 s), their values "<row>Value", "FlashPassed", "FlashSubtraction" and
/// "FlashStartButton"; "FlashRunWindow" with "FlashWaitReady" and "FlashNumber";
/// "FlashAnswerWindow" with the keys "FlashKey0".."FlashKey11" (7 8 9 / 4 5 6 / 1 2 3 / Clear 0
/// Delete) and "FlashKeyEnter"; "FlashResultWindow" with "FlashMark", "FlashRightAnswer",
/// "FlashNumbers", "FlashAgainButton", "FlashReplayButton" and "FlashSettingsButton".
///
/// The bead reading: "ReadingPractice"; "ReadingSettingWindow" with "ReadingMode",
/// "ReadingDigitsDown"/"Up", "ReadingTimeDown"/"Up" (0.5 s), "ReadingBest" and
/// "ReadingStartButton"; "ReadingItemWindow" with "ReadingCounter", "ReadingPrompt" and, in Set,
/// "ReadingHandInPanel" with "ReadingTarget" and "ReadingHandIn"; "ReadingAnswerWindow" with the
/// keys "ReadingKey0".."ReadingKey11" and "ReadingKeyEnter"; "ReadingResultWindow" with
/// "ReadingScore", "ReadingItems", "ReadingResultBest", "ReadingAgainButton" and
/// "ReadingSettingsButton".
///
/// Beads in the mind: "AnzanPractice"; "AnzanSettingWindow" with "AnzanGradeDown"/"Up" (towards
/// grade 10 and grade 1), "AnzanGradeValue" and "AnzanStartButton"; "AnzanQuestionWindow" with
/// "AnzanCounter", "AnzanLines" and "AnzanAnswer", and the root "AnzanKeypad" in the abacus's place
/// with the keys "AnzanKey0".."AnzanKey11" and "AnzanKeyEnter"; "AnzanResultWindow" with "AnzanScore",
/// "AnzanItems", "AnzanAgainButton" and "AnzanSettingsButton".
///
/// The carrying practice: "CarryPractice"; "CarrySettingWindow" with "CarryMode0".."CarryMode3" (in
/// CarryMode's order), "CarryExplain", "CarryDigitsDown"/"Up", "CarryLinesDown"/"Up", their values
/// and "CarryStartButton"; "CarryColumnWindow" with "CarrySummary", "CarryLines", "CarryTally",
/// "CarryMark", "CarryFeedback", "CarryHandIn" and "CarryNextButton" (each in its own "<name>Panel")
/// and "CarrySettingsButton".
///
/// Build it after the test menu, so that the window covers it; `settingButton` (the settings menu's
/// button) closes it, since the settings menus lie below it.
void BuildPractice(platform::Scene& scene, platform::GameObject& selectMenu,
                   platform::GameObject& settingButton, const AbacusObjects& abacus);

} // namespace app
