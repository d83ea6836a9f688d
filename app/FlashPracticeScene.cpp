/*
 * Builds the four panels of the flash practice and wires them to one FlashPractice, which holds
 * pointers to the panels and to the widgets it has to reach. Control follows the panels: the
 * settings' start button calls StartRun, the run panel holds the count-down and the flashing
 * number, the answer panel's keypad calls HandIn, and the result panel leads to a new run, a
 * replay or the settings. The handlers capture the practice by reference, so it must outlive the
 * buttons.
 */
#include "app/FlashPracticeScene.h"

#include "app/MenuPalette.h"
#include "app/PracticeWidgets.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "practice/FlashPlayer.h"
#include "practice/FlashPractice.h"
#include "practice/FlashRecordData.h"
#include "questions/WaitReadyWindow.h"
#include "ui/Misc.h"
#include "ui/PressedLook.h"

#include <string>

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

// The settings: a row per value, with its steppers either side. Local to the panel.
constexpr float ROW_Y[] = {245.0F, 105.0F, 25.0F, -55.0F, -135.0F};
// Fits the wider gap under the level row: rows 0 and 1 are 140 apart (245 to 105), while the rows
// below are 80 apart.
constexpr float PASSED_Y = 185.0F;
constexpr Vector2 SWITCH_SIZE{360.0F, 64.0F};
/// Tenths of a second the far time steppers move by.
constexpr int TIME_FAR_STEP = 10;

// The run: the count-down where the numbers will flash, the numbers large on a dark board.
constexpr Vector2 BOARD_SIZE{660.0F, 420.0F};
// Shared by the board, the number and the count-down, so that the numbers flash exactly where the
// count-down stood.
constexpr float BOARD_Y = 40.0F;
constexpr Vector2 READY_SIZE{240.0F, 240.0F};
constexpr float NUMBER_FONT = 190.0F;
constexpr Color32 BOARD_COLOR{28, 64, 52, 255};
constexpr Color32 BOARD_INK{255, 255, 255, 255};
constexpr Color32 READY_RING_COLOR{255, 235, 4, 255};

// The answer: the typed value over the keypad.
constexpr float PROMPT_Y = 265.0F;
constexpr float ANSWER_Y = 190.0F;
constexpr Vector2 ANSWER_SIZE{520.0F, 90.0F};
constexpr float KEYS_TOP_Y = 95.0F;

// The result: the mark beside the right answer, the numbers shown below, three buttons at the foot.
constexpr Vector3 MARK_AT{-220.0F, 225.0F, 0.0F};
constexpr Vector2 MARK_SIZE{140.0F, 140.0F};
constexpr Vector3 RIGHT_AT{90.0F, 225.0F, 0.0F};
constexpr Vector2 RIGHT_SIZE{440.0F, 130.0F};
constexpr float NUMBERS_Y = 10.0F;
constexpr Vector2 NUMBERS_SIZE{660.0F, 270.0F};
constexpr float RESULT_BUTTONS_Y = -245.0F;
// Leaves 15 between buttons 210 wide. Centres at -225, 0 and 225 put the outer edges at -330 and
// 330, the same 660 width as the numbers above.
constexpr float RESULT_BUTTON_PITCH = 225.0F;
constexpr Vector2 RESULT_BUTTON_SIZE{210.0F, 66.0F};
constexpr Color32 MARK_COLOR = MENU_ACCENT;

// Each stepper row returns the text that shows its value, and passes the step of the pressed
// stepper to the matching Step method; the practice, not the row, decides what the new value is.
void BuildSettings(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = PracticePanel(scene, "FlashSettingWindow", window);
    flash.SettingWindow = &panel;
    flash.LevelText =
        &StepperRow(scene, "FlashLevel", panel, ROW_Y[0], [&flash](int step) { flash.StepLevel(step); });
    flash.PassedText =
        &Label(scene, "FlashPassed", &panel, {0.0F, PASSED_Y, 0.0F}, {640.0F, 40.0F}, 24.0F, MENU_INK);
    flash.DigitsText =
        &StepperRow(scene, "FlashDigits", panel, ROW_Y[1], [&flash](int step) { flash.StepDigits(step); });
    flash.CountText =
        &StepperRow(scene, "FlashCount", panel, ROW_Y[2], [&flash](int step) { flash.StepCount(step); });
    // This row alone sets its far step here: 10 tenths, so a far stepper moves the time by one
    // second.
    flash.TimeText = &StepperRow(
        scene, "FlashTime", panel, ROW_Y[3], [&flash](int step) { flash.StepTime(step); }, TIME_FAR_STEP);

    // Subtraction is on or off, so its row is a single button instead of a pair of steppers. The
    // label covers the whole face and is kept in the practice, as its words depend on the state.
    GameObject& subtraction = Panel(scene, "FlashSubtraction", &panel, {0.0F, ROW_Y[4], 0.0F}, SWITCH_SIZE);
    auto& face = subtraction.AddComponent<platform::Image>();
    face.SetSprite(Sprite::RoundedRect);
    face.SetColor(MENU_BUTTON.ToColor());
    subtraction.AddComponent<PressedLook>();
    subtraction.AddComponent<platform::Button>().onClick.AddListener([&flash] { flash.ToggleSubtraction(); });
    flash.SubtractionText =
        &Label(scene, "FlashSubtractionText", &subtraction, {}, SWITCH_SIZE, 30.0F, MENU_INK);

    PracticeStartButton(scene, "Flash", panel, [&flash] { flash.StartRun(); });
}

void BuildRun(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = PracticePanel(scene, "FlashRunWindow", window);
    flash.RunWindow = &panel;
    // Made before the number and the count-down, which share its place, so that it lies behind
    // them.
    Decoration(scene, "FlashBoard", &panel, {0.0F, BOARD_Y, 0.0F}, BOARD_SIZE, Sprite::RoundedRect,
               BOARD_COLOR);
    flash.NumberText =
        &Label(scene, "FlashNumber", &panel, {0.0F, BOARD_Y, 0.0F}, BOARD_SIZE, NUMBER_FONT, BOARD_INK);

    GameObject& ready =
        Panel(scene, "FlashWaitReady", &panel, {0.0F, BOARD_Y, 0.0F}, READY_SIZE, /*blocking=*/false);
    // Starts switched off, so that opening the run panel doesn't by itself bring up the
    // count-down.
    Misc::SetObjectDisable(ready);
    GameObject& ring =
        Decoration(scene, "FlashWaitReadyRing", &ready, {}, READY_SIZE, Sprite::Ring, READY_RING_COLOR);
    auto* fill = ring.GetComponent<platform::Image>();
    // A filled image can be drawn in part; with the radial method the ring shows as an arc that
    // grows or shrinks around the full circle.
    fill->SetFilled(true);
    fill->SetFillMethod(platform::FillMethod::Radial360);
    auto& wait = ready.AddComponent<WaitReadyWindow>();
    wait.CountDownImage = &ring;
    wait.CountDownText =
        &Label(scene, "FlashWaitReadyText", &ready, {}, READY_SIZE, 130.0F, BOARD_INK).gameObject();
    flash.WaitReady = &wait;
    flash.Player = &panel.AddComponent<FlashPlayer>();
}

void BuildAnswer(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = PracticePanel(scene, "FlashAnswerWindow", window);
    flash.AnswerWindow = &panel;
    Caption(scene, "FlashPrompt", &panel, {0.0F, PROMPT_Y, 0.0F}, {640.0F, 44.0F}, 28.0F, MENU_INK,
            "たした答えを入れてください", "Type the total");
    flash.AnswerText = &TypedAnswerBox(scene, "Flash", panel, ANSWER_Y, ANSWER_SIZE, 60.0F);
    // The "Flash" prefix goes into the keys' object names, which the keyboard bindings look up,
    // such as "FlashKey0" and "FlashKeyEnter". With another prefix those lookups find nothing and
    // the keys are left unbound without an error.
    flash.Keypad = &PracticeKeypad(scene, "Flash", panel, KEYS_TOP_Y, [&flash] { flash.HandIn(); });
}

void BuildResult(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = PracticePanel(scene, "FlashResultWindow", window);
    flash.ResultWindow = &panel;
    flash.Mark = Decoration(scene, "FlashMark", &panel, MARK_AT, MARK_SIZE, Sprite::Ring, MARK_COLOR)
                     .GetComponent<platform::Image>();
    flash.RightAnswerText = &Label(scene, "FlashRightAnswer", &panel, RIGHT_AT, RIGHT_SIZE, 34.0F, MENU_INK);
    flash.NumbersText =
        &Label(scene, "FlashNumbers", &panel, {0.0F, NUMBERS_Y, 0.0F}, NUMBERS_SIZE, 30.0F, MENU_INK);
    struct Choice {
        const char* name;
        const char* japanese;
        const char* english;
        // A pointer to a member function, so an action in this table must be a FlashPractice
        // method that takes no arguments and returns nothing.
        void (FlashPractice::*action)();
    };
    static constexpr Choice CHOICES[3] = {
        {"FlashAgainButton", "もう一度", "Again", &FlashPractice::StartRun},
        {"FlashReplayButton", "同じ数で", "Replay", &FlashPractice::Replay},
        {"FlashSettingsButton", "設定へ", "Settings", &FlashPractice::BackToSetting},
    };
    // Index i - 1 centres the row: 0, 1 and 2 give x = -225, 0 and 225. The first button, Again,
    // gets the accent colour.
    for (int i = 0; i < 3; ++i) {
        const Choice& choice = CHOICES[i];
        CaptionButton(scene, choice.name, &panel,
                      {RESULT_BUTTON_PITCH * static_cast<float>(i - 1), RESULT_BUTTONS_Y, 0.0F},
                      RESULT_BUTTON_SIZE, i == 0 ? MENU_ACCENT : MENU_BUTTON,
                      i == 0 ? MENU_LIGHT_INK : MENU_INK, 30.0F, choice.japanese, choice.english)
            .onClick.AddListener([&flash, action = choice.action] { (flash.*action)(); });
    }
}

} // namespace

// The record is an object of its own at the top of the scene, while the practice sits under the
// window. The record is linked first; each build step then only fills its own fields of the
// practice and reads none set by another step.
FlashPractice& BuildFlashPractice(platform::Scene& scene, GameObject& window) {
    auto& record = scene.CreateObject("FlashRecordData").AddComponent<FlashRecordData>();
    auto& flash = scene.CreateObject("FlashPractice", &window).AddComponent<FlashPractice>();
    flash.Record = &record;
    BuildSettings(scene, window, flash);
    BuildRun(scene, window, flash);
    BuildAnswer(scene, window, flash);
    BuildResult(scene, window, flash);
    return flash;
}

} // namespace app
