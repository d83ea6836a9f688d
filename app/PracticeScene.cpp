#include "app/PracticeScene.h"

#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "practice/FlashPlayer.h"
#include "practice/FlashPractice.h"
#include "practice/FlashRecordData.h"
#include "questions/InputAnswerPanel.h"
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

// The window lies exactly over the test menu, which it covers while open.
constexpr float WINDOW_Y = 245.0F;
constexpr Vector2 WINDOW_SIZE{700.0F, 770.0F};
constexpr float TITLE_Y = 335.0F; // Local to the window, as everything below.
constexpr Vector2 CLOSE_SIZE{150.0F, 56.0F};
constexpr float CLOSE_X = 250.0F;
// The button that opens the window, local to the test menu: right of its start button.
constexpr Vector3 OPEN_AT{262.0F, -320.0F, 0.0F};
constexpr Vector2 OPEN_SIZE{140.0F, 56.0F};
constexpr Vector2 PANEL_SIZE{700.0F, 660.0F};
constexpr float PANEL_Y = -50.0F;
constexpr Vector2 MODE_SIZE{560.0F, 90.0F};

// The flash settings: a row per value, with its steppers either side.
constexpr float ROW_Y[] = {245.0F, 105.0F, 25.0F, -55.0F, -135.0F};
constexpr float PASSED_Y = 185.0F;
constexpr Vector2 STEP_SIZE{80.0F, 64.0F};
constexpr float STEP_X = 190.0F;
constexpr float STEP_MORE_X = 285.0F;
constexpr Vector2 VALUE_SIZE{280.0F, 64.0F};
constexpr Vector2 SWITCH_SIZE{360.0F, 64.0F};
constexpr float START_Y = -245.0F;
constexpr Vector2 START_SIZE{260.0F, 66.0F};

// The run: the count-down where the numbers will flash, the numbers large on a dark board.
constexpr Vector2 BOARD_SIZE{660.0F, 420.0F};
constexpr float BOARD_Y = 40.0F;
constexpr Vector2 READY_SIZE{240.0F, 240.0F};
constexpr float NUMBER_FONT = 190.0F;
constexpr Color32 BOARD_COLOR{28, 64, 52, 255};
constexpr Color32 BOARD_INK{255, 255, 255, 255};
constexpr Color32 READY_RING_COLOR{255, 235, 4, 255};

// The answer: the typed value over the keypad (7 8 9 / 4 5 6 / 1 2 3 / Clear 0 Delete) and the
// enter key across the bottom.
constexpr float PROMPT_Y = 265.0F;
constexpr float ANSWER_Y = 190.0F;
constexpr Vector2 ANSWER_SIZE{520.0F, 90.0F};
constexpr Vector2 KEY_SIZE{204.0F, 66.0F};
constexpr float KEY_PITCH_X = 222.0F;
constexpr float KEY_PITCH_Y = 76.0F;
constexpr float KEY_TOP_Y = 95.0F;
constexpr int KEY_ROWS = 4;
constexpr Color32 KEY_COLOR{236, 228, 210, 255};
constexpr Color32 ANSWER_BOX_COLOR{246, 240, 226, 255};

// The result: the mark beside the right answer, the numbers shown below, three buttons at the foot.
constexpr Vector3 MARK_AT{-220.0F, 225.0F, 0.0F};
constexpr Vector2 MARK_SIZE{140.0F, 140.0F};
constexpr Vector3 RIGHT_AT{90.0F, 225.0F, 0.0F};
constexpr Vector2 RIGHT_SIZE{440.0F, 130.0F};
constexpr float NUMBERS_Y = 10.0F;
constexpr Vector2 NUMBERS_SIZE{660.0F, 270.0F};
constexpr float RESULT_BUTTONS_Y = -245.0F;
constexpr float RESULT_BUTTON_PITCH = 225.0F;
constexpr Vector2 RESULT_BUTTON_SIZE{210.0F, 66.0F};
constexpr Color32 MARK_RIGHT{178, 34, 34, 255};

GameObject& HiddenPanel(platform::Scene& scene, std::string name, GameObject& parent, Vector3 at,
                        Vector2 size) {
    GameObject& panel = Panel(scene, std::move(name), &parent, at, size, /*blocking=*/false);
    Misc::SetObjectDisable(panel);
    return panel;
}

platform::Button& Stepper(platform::Scene& scene, const std::string& name, GameObject& parent, float x,
                          float y, const char* caption) {
    return CaptionButton(scene, name, &parent, {x, y, 0.0F}, STEP_SIZE, MENU_BUTTON, MENU_INK, 30.0F, caption,
                         caption);
}

/// A value between a "−" and a "+" stepper; `step` is called with -1 or +1. With `more`, a second
/// pair further out steps by `more`.
platform::Text& StepperRow(platform::Scene& scene, const std::string& name, GameObject& parent, float y,
                           FlashPractice& flash, void (FlashPractice::*step)(int), int one, int more) {
    Stepper(scene, name + "Down", parent, -STEP_X, y, "−").onClick.AddListener([&flash, step, one] {
        (flash.*step)(-one);
    });
    Stepper(scene, name + "Up", parent, STEP_X, y, "+").onClick.AddListener([&flash, step, one] {
        (flash.*step)(one);
    });
    if (more != 0) {
        Stepper(scene, name + "DownMore", parent, -STEP_MORE_X, y, "−1")
            .onClick.AddListener([&flash, step, more] { (flash.*step)(-more); });
        Stepper(scene, name + "UpMore", parent, STEP_MORE_X, y, "+1")
            .onClick.AddListener([&flash, step, more] { (flash.*step)(more); });
    }
    return Label(scene, name + "Value", &parent, {0.0F, y, 0.0F}, VALUE_SIZE, 32.0F, MENU_INK);
}

void BuildFlashSettings(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = HiddenPanel(scene, "FlashSettingWindow", window, {0.0F, PANEL_Y, 0.0F}, PANEL_SIZE);
    flash.SettingWindow = &panel;
    flash.LevelText =
        &StepperRow(scene, "FlashLevel", panel, ROW_Y[0], flash, &FlashPractice::StepLevel, 1, 0);
    flash.PassedText =
        &Label(scene, "FlashPassed", &panel, {0.0F, PASSED_Y, 0.0F}, {640.0F, 40.0F}, 24.0F, MENU_INK);
    flash.DigitsText =
        &StepperRow(scene, "FlashDigits", panel, ROW_Y[1], flash, &FlashPractice::StepDigits, 1, 0);
    flash.CountText =
        &StepperRow(scene, "FlashCount", panel, ROW_Y[2], flash, &FlashPractice::StepCount, 1, 0);
    flash.TimeText = &StepperRow(scene, "FlashTime", panel, ROW_Y[3], flash, &FlashPractice::StepTime, 1, 10);

    GameObject& subtraction = Panel(scene, "FlashSubtraction", &panel, {0.0F, ROW_Y[4], 0.0F}, SWITCH_SIZE);
    subtraction.AddComponent<platform::Image>().SetColor(MENU_BUTTON.ToColor());
    subtraction.GetComponent<platform::Image>()->SetSprite(Sprite::RoundedRect);
    subtraction.AddComponent<PressedLook>();
    subtraction.AddComponent<platform::Button>().onClick.AddListener([&flash] { flash.ToggleSubtraction(); });
    flash.SubtractionText =
        &Label(scene, "FlashSubtractionText", &subtraction, {}, SWITCH_SIZE, 30.0F, MENU_INK);

    CaptionButton(scene, "FlashStartButton", &panel, {0.0F, START_Y, 0.0F}, START_SIZE, MENU_ACCENT,
                  MENU_LIGHT_INK, 32.0F, "スタート", "Start")
        .onClick.AddListener([&flash] { flash.StartRun(); });
}

void BuildFlashRun(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = HiddenPanel(scene, "FlashRunWindow", window, {0.0F, PANEL_Y, 0.0F}, PANEL_SIZE);
    flash.RunWindow = &panel;
    Decoration(scene, "FlashBoard", &panel, {0.0F, BOARD_Y, 0.0F}, BOARD_SIZE, Sprite::RoundedRect,
               BOARD_COLOR);
    flash.NumberText =
        &Label(scene, "FlashNumber", &panel, {0.0F, BOARD_Y, 0.0F}, BOARD_SIZE, NUMBER_FONT, BOARD_INK);

    GameObject& ready = HiddenPanel(scene, "FlashWaitReady", panel, {0.0F, BOARD_Y, 0.0F}, READY_SIZE);
    GameObject& ring =
        Decoration(scene, "FlashWaitReadyRing", &ready, {}, READY_SIZE, Sprite::Ring, READY_RING_COLOR);
    auto* fill = ring.GetComponent<platform::Image>();
    fill->SetFilled(true);
    fill->SetFillMethod(platform::FillMethod::Radial360);
    auto& wait = ready.AddComponent<WaitReadyWindow>();
    wait.CountDownImage = &ring;
    wait.CountDownText =
        &Label(scene, "FlashWaitReadyText", &ready, {}, READY_SIZE, 130.0F, BOARD_INK).gameObject();
    flash.WaitReady = &wait;
    flash.Player = &panel.AddComponent<FlashPlayer>();
}

void BuildFlashAnswer(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = HiddenPanel(scene, "FlashAnswerWindow", window, {0.0F, PANEL_Y, 0.0F}, PANEL_SIZE);
    flash.AnswerWindow = &panel;
    Caption(scene, "FlashPrompt", &panel, {0.0F, PROMPT_Y, 0.0F}, {640.0F, 44.0F}, 28.0F, MENU_INK,
            "たした答えを入れてください", "Type the total");
    Decoration(scene, "FlashAnswerBox", &panel, {0.0F, ANSWER_Y, 0.0F}, ANSWER_SIZE, Sprite::RoundedRect,
               ANSWER_BOX_COLOR);
    flash.AnswerText =
        &Label(scene, "FlashAnswer", &panel, {0.0F, ANSWER_Y, 0.0F}, ANSWER_SIZE, 60.0F, MENU_INK);

    GameObject& keys = Panel(scene, "FlashInputAnswerPanel", &panel, {}, PANEL_SIZE, /*blocking=*/false);
    auto& keypad = keys.AddComponent<InputAnswerPanel>();
    struct Key {
        int value;
        const char* japanese;
        const char* english;
    };
    static constexpr Key KEYS[KEY_ROWS][3] = {
        {{7, "7", "7"}, {8, "8", "8"}, {9, "9", "9"}},
        {{4, "4", "4"}, {5, "5", "5"}, {6, "6", "6"}},
        {{1, "1", "1"}, {2, "2", "2"}, {3, "3", "3"}},
        {{InputAnswerPanel::CLEAR_BUTTON, "クリア", "Clear"},
         {0, "0", "0"},
         {InputAnswerPanel::DELETE_BUTTON, "1字消す", "Delete"}},
    };
    for (int row = 0; row < KEY_ROWS; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Key& key = KEYS[row][col];
            const Vector3 at{KEY_PITCH_X * static_cast<float>(col - 1),
                             KEY_TOP_Y - KEY_PITCH_Y * static_cast<float>(row), 0.0F};
            auto& button =
                CaptionButton(scene, "FlashKey" + std::to_string(row * 3 + col), &keys, at, KEY_SIZE,
                              KEY_COLOR, MENU_INK, key.value >= 0 ? 44.0F : 30.0F, key.japanese, key.english);
            const int value = key.value;
            button.onClick.AddListener([&keypad, value] { keypad.OnClickButton(value); });
            keypad.InputButtons.push_back(&button.gameObject());
        }
    }
    auto& enter =
        CaptionButton(scene, "FlashKeyEnter", &keys, {0.0F, KEY_TOP_Y - KEY_PITCH_Y * KEY_ROWS, 0.0F},
                      {2.0F * KEY_PITCH_X + KEY_SIZE.x, KEY_SIZE.y}, MENU_BUTTON_SELECTED, MENU_LIGHT_INK,
                      30.0F, "答える", "Answer");
    enter.onClick.AddListener([&flash] { flash.HandIn(); });
    flash.Keypad = &keypad;
}

void BuildFlashResult(platform::Scene& scene, GameObject& window, FlashPractice& flash) {
    GameObject& panel = HiddenPanel(scene, "FlashResultWindow", window, {0.0F, PANEL_Y, 0.0F}, PANEL_SIZE);
    flash.ResultWindow = &panel;
    flash.Mark = Decoration(scene, "FlashMark", &panel, MARK_AT, MARK_SIZE, Sprite::Ring, MARK_RIGHT)
                     .GetComponent<platform::Image>();
    flash.RightAnswerText = &Label(scene, "FlashRightAnswer", &panel, RIGHT_AT, RIGHT_SIZE, 34.0F, MENU_INK);
    flash.NumbersText =
        &Label(scene, "FlashNumbers", &panel, {0.0F, NUMBERS_Y, 0.0F}, NUMBERS_SIZE, 30.0F, MENU_INK);
    struct Choice {
        const char* name;
        const char* japanese;
        const char* english;
        void (FlashPractice::*action)();
    };
    static constexpr Choice CHOICES[3] = {
        {"FlashAgainButton", "もう一度", "Again", &FlashPractice::StartRun},
        {"FlashReplayButton", "同じ数で", "Replay", &FlashPractice::Replay},
        {"FlashSettingsButton", "設定へ", "Settings", &FlashPractice::BackToSetting},
    };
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

void BuildPractice(platform::Scene& scene, platform::GameObject& selectMenu,
                   platform::GameObject& settingButton) {
    auto& record = scene.CreateObject("FlashRecordData").AddComponent<FlashRecordData>();

    GameObject& window = Panel(scene, "PracticeWindow", nullptr, {0.0F, WINDOW_Y, 0.0F}, WINDOW_SIZE);
    Misc::SetObjectDisable(window);
    Decoration(scene, "PracticeFrame", &window, {}, WINDOW_SIZE, Sprite::RoundedRect, MENU_EDGE);
    Decoration(scene, "PracticePaper", &window, {}, {WINDOW_SIZE.x - 12.0F, WINDOW_SIZE.y - 12.0F},
               Sprite::RoundedRect, MENU_PAPER);
    Caption(scene, "PracticeTitle", &window, {0.0F, TITLE_Y, 0.0F}, {360.0F, 56.0F}, 34.0F, MENU_INK,
            "れんしゅう", "Practice");

    auto& flash = scene.CreateObject("FlashPractice", &window).AddComponent<FlashPractice>();
    flash.Record = &record;
    GameObject& modes = HiddenPanel(scene, "PracticeMenu", window, {0.0F, PANEL_Y, 0.0F}, PANEL_SIZE);
    Misc::SetObjectEnable(modes);
    CaptionButton(scene, "PracticeFlashButton", &modes, {0.0F, 200.0F, 0.0F}, MODE_SIZE, MENU_BUTTON,
                  MENU_INK, 32.0F, "フラッシュ暗算", "Flash mental arithmetic")
        .onClick.AddListener([&flash, &modes] {
            Misc::SetObjectDisable(modes);
            flash.OpenWindow();
        });
    BuildFlashSettings(scene, window, flash);
    BuildFlashRun(scene, window, flash);
    BuildFlashAnswer(scene, window, flash);
    BuildFlashResult(scene, window, flash);

    // Closing from any panel stops a run and leaves the window at its menu for the next opening.
    const auto close = [&flash, &modes, &window] {
        flash.CloseWindow();
        Misc::SetObjectEnable(modes);
        Misc::SetObjectDisable(window);
    };
    CaptionButton(scene, "PracticeCloseButton", &window, {CLOSE_X, TITLE_Y, 0.0F}, CLOSE_SIZE, MENU_BUTTON,
                  MENU_INK, 26.0F, "とじる", "Close")
        .onClick.AddListener(close);
    // The settings menus lie below this window: opening them closes it.
    if (auto* settings = settingButton.GetComponent<platform::Button>()) {
        settings->onClick.AddListener(close);
    }
    CaptionButton(scene, "PracticeButton", &selectMenu, OPEN_AT, OPEN_SIZE, MENU_BUTTON, MENU_INK, 26.0F,
                  "れんしゅう", "Practice")
        .onClick.AddListener([&window] { Misc::SetObjectEnable(window); });
}

} // namespace app
