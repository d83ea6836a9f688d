/*
 * Builds the panels of the reading practice and connects them both ways: the builders store
 * panels, labels and the keypad in ReadingPractice's fields, and the buttons' listeners call back
 * into the same component. A round starts from the settings panel or from the result's again
 * button, both through StartRound, and an item is handed in from its own button or from the
 * keypad, both through HandIn. The component is therefore made first, and the panels are filled in
 * round it.
 */
#include "app/ReadingPracticeScene.h"

#include "abacus/Soroban.h"
#include "app/MenuPalette.h"
#include "app/PracticeWidgets.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "practice/ReadingPractice.h"
#include "practice/ReadingRecordData.h"
#include "ui/PressedLook.h"

#include <string>

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

// Local to the panels.
constexpr float MODE_Y = 245.0F;
constexpr Vector2 MODE_SIZE{400.0F, 64.0F};
constexpr float DIGITS_Y = 150.0F;
constexpr float TIME_Y = 70.0F;
constexpr float BEST_Y = -20.0F;

constexpr float COUNTER_Y = 270.0F;
constexpr float PROMPT_Y = 205.0F;
// The board covers -70 to 150, which leaves the prompt clear above it (down to 183) and the button
// clear below it (up to -210).
constexpr float TARGET_Y = 40.0F;
constexpr Vector2 TARGET_SIZE{660.0F, 220.0F};
constexpr float TARGET_FONT = 130.0F;
constexpr Color32 BOARD_COLOR{28, 64, 52, 255};
constexpr Color32 BOARD_INK{255, 255, 255, 255};
constexpr float HAND_IN_Y = -245.0F;
constexpr Vector2 HAND_IN_SIZE{300.0F, 70.0F};

constexpr float ANSWER_PROMPT_Y = 265.0F;
constexpr float ANSWER_Y = 190.0F;
constexpr Vector2 ANSWER_SIZE{520.0F, 90.0F};
constexpr float KEYS_TOP_Y = 95.0F;

constexpr float SCORE_Y = 260.0F;
constexpr float ITEMS_Y = 40.0F;
constexpr Vector2 ITEMS_SIZE{660.0F, 260.0F};
constexpr float RESULT_BEST_Y = -140.0F;
constexpr float RESULT_BUTTONS_Y = -245.0F;
// Distance between the two centres: buttons 220 wide at -120 and 120 stand 20 apart.
constexpr float RESULT_BUTTON_PITCH = 240.0F;
constexpr Vector2 RESULT_BUTTON_SIZE{220.0F, 66.0F};

// The listeners capture `reading` by reference, which binds to the component and not to this
// function's parameter, so they stay valid after the return for as long as the component lives.
void BuildSettings(platform::Scene& scene, GameObject& window, ReadingPractice& reading) {
    GameObject& panel = PracticePanel(scene, "ReadingSettingWindow", window);
    reading.SettingWindow = &panel;
    // This button is assembled by hand because CaptionButton would tie its text to one fixed pair
    // of strings, while this label is handed to the practice as ModeText. Panel supplies the
    // rectangle that takes the press; the label on top lets it through.
    GameObject& mode = Panel(scene, "ReadingMode", &panel, {0.0F, MODE_Y, 0.0F}, MODE_SIZE);
    auto& face = mode.AddComponent<platform::Image>();
    face.SetSprite(Sprite::RoundedRect);
    face.SetColor(MENU_BUTTON.ToColor());
    mode.AddComponent<PressedLook>();
    mode.AddComponent<platform::Button>().onClick.AddListener([&reading] { reading.ToggleMode(); });
    reading.ModeText = &Label(scene, "ReadingModeText", &mode, {}, MODE_SIZE, 30.0F, MENU_INK);
    // The step is passed on as it comes, and no range is checked here.
    reading.DigitsText = &StepperRow(scene, "ReadingDigits", panel, DIGITS_Y,
                                     [&reading](int step) { reading.StepDigits(step); });
    reading.TimeText =
        &StepperRow(scene, "ReadingTime", panel, TIME_Y, [&reading](int step) { reading.StepTime(step); });
    reading.BestText =
        &Label(scene, "ReadingBest", &panel, {0.0F, BEST_Y, 0.0F}, {640.0F, 40.0F}, 24.0F, MENU_INK);
    PracticeStartButton(scene, "Reading", panel, [&reading] { reading.StartRound(); });
}

void BuildItem(platform::Scene& scene, GameObject& window, ReadingPractice& reading) {
    GameObject& panel = PracticePanel(scene, "ReadingItemWindow", window);
    reading.ItemWindow = &panel;
    reading.CounterText =
        &Label(scene, "ReadingCounter", &panel, {0.0F, COUNTER_Y, 0.0F}, {300.0F, 48.0F}, 32.0F, MENU_INK);
    reading.PromptText =
        &Label(scene, "ReadingPrompt", &panel, {0.0F, PROMPT_Y, 0.0F}, {660.0F, 44.0F}, 28.0F, MENU_INK);
    // The board, the number and the button share this group, so they can be hidden together while
    // the counter and the prompt stay. The panel is as large as the practice panel itself, so its
    // own rectangle takes no touches.
    GameObject& handIn =
        Panel(scene, "ReadingHandInPanel", &panel, {}, PRACTICE_PANEL_SIZE, /*blocking=*/false);
    reading.HandInPanel = &handIn;
    Decoration(scene, "ReadingBoard", &handIn, {0.0F, TARGET_Y, 0.0F}, TARGET_SIZE, Sprite::RoundedRect,
               BOARD_COLOR);
    // Made after the board at the same place and size, so that the number is drawn over it.
    reading.TargetText =
        &Label(scene, "ReadingTarget", &handIn, {0.0F, TARGET_Y, 0.0F}, TARGET_SIZE, TARGET_FONT, BOARD_INK);
    CaptionButton(scene, "ReadingHandIn", &handIn, {0.0F, HAND_IN_Y, 0.0F}, HAND_IN_SIZE,
                  MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "答える", "Hand in")
        .onClick.AddListener([&reading] { reading.HandIn(); });
}

void BuildAnswer(platform::Scene& scene, GameObject& window, ReadingPractice& reading) {
    GameObject& panel = PracticePanel(scene, "ReadingAnswerWindow", window);
    reading.AnswerWindow = &panel;
    Caption(scene, "ReadingAnswerPrompt", &panel, {0.0F, ANSWER_PROMPT_Y, 0.0F}, {640.0F, 44.0F}, 28.0F,
            MENU_INK, "見えた数を入れてください", "Type the number you saw");
    reading.AnswerText = &TypedAnswerBox(scene, "Reading", panel, ANSWER_Y, ANSWER_SIZE, 60.0F);
    // The keypad ends in the same HandIn as the item's button, with no argument to say which of
    // the two called, so the practice has to know from its own state which step it is in.
    reading.Keypad = &PracticeKeypad(scene, "Reading", panel, KEYS_TOP_Y, [&reading] { reading.HandIn(); });
}

void BuildResult(platform::Scene& scene, GameObject& window, ReadingPractice& reading) {
    GameObject& panel = PracticePanel(scene, "ReadingResultWindow", window);
    reading.ResultWindow = &panel;
    reading.ScoreText =
        &Label(scene, "ReadingScore", &panel, {0.0F, SCORE_Y, 0.0F}, {640.0F, 70.0F}, 48.0F, MENU_INK);
    reading.ItemsText =
        &Label(scene, "ReadingItems", &panel, {0.0F, ITEMS_Y, 0.0F}, ITEMS_SIZE, 28.0F, MENU_INK);
    reading.ResultBestText = &Label(scene, "ReadingResultBest", &panel, {0.0F, RESULT_BEST_Y, 0.0F},
                                    {640.0F, 40.0F}, 26.0F, MENU_INK);
    // Calls StartRound directly, as the settings panel's start button does, so starting a round
    // must not rely on the settings panel having been shown in between.
    CaptionButton(scene, "ReadingAgainButton", &panel, {-RESULT_BUTTON_PITCH * 0.5F, RESULT_BUTTONS_Y, 0.0F},
                  RESULT_BUTTON_SIZE, MENU_ACCENT, MENU_LIGHT_INK, 30.0F, "もう一度", "Again")
        .onClick.AddListener([&reading] { reading.StartRound(); });
    CaptionButton(scene, "ReadingSettingsButton", &panel,
                  {RESULT_BUTTON_PITCH * 0.5F, RESULT_BUTTONS_Y, 0.0F}, RESULT_BUTTON_SIZE, MENU_BUTTON,
                  MENU_INK, 30.0F, "設定へ", "Settings")
        .onClick.AddListener([&reading] { reading.BackToSetting(); });
}

} // namespace

ReadingPractice& BuildReadingPractice(platform::Scene& scene, GameObject& window, GameObject& soroban) {
    // The record is an object at the scene's root, while the practice object below hangs under the
    // window.
    auto& record = scene.CreateObject("ReadingRecordData").AddComponent<ReadingRecordData>();
    auto& reading = scene.CreateObject("ReadingPractice", &window).AddComponent<ReadingPractice>();
    reading.Record = &record;
    reading.Abacus = soroban.GetComponent<Soroban>();
    // The builders write into `reading`, so it must exist by now. The order of the calls is also
    // the order in which the panels stack inside the window.
    BuildSettings(scene, window, reading);
    BuildItem(scene, window, reading);
    BuildAnswer(scene, window, reading);
    BuildResult(scene, window, reading);
    return reading;
}

} // namespace app
