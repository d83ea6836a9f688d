/*
 * Builds the controls the practice panels have in common: hidden panels, stepper rows, start
 * buttons, answer boxes and keypads. Each builder makes its objects under names formed from the
 * caller's name or prefix and hangs the caller's callback on the buttons. No setting or typed
 * answer is stored here: a stepper row and an answer box hand back their text for the caller to
 * fill, and a keypad hands back the component that its keys report to.
 */
#include "app/PracticeWidgets.h"

#include "app/KeypadKeys.h"
#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "questions/InputAnswerPanel.h"
#include "ui/Misc.h"

#include <utility>

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

constexpr Vector2 STEP_SIZE{80.0F, 64.0F};
// A setting panel's Start, at its foot.
constexpr float START_Y = -245.0F;
constexpr Vector2 START_SIZE{260.0F, 66.0F};
constexpr float STEP_X = 190.0F;
// The outer steppers clear the inner ones by 15: the inner button ends at 190 + 40 = 230 and the
// outer one starts at 285 - 40 = 245.
constexpr float STEP_FAR_X = 285.0F;
constexpr Vector2 VALUE_SIZE{280.0F, 64.0F};

constexpr float KEY_WIDTH = 204.0F;
constexpr float KEY_PITCH_X = 222.0F;
/// Between two rows of keys.
constexpr float KEY_GAP = 10.0F;
constexpr Color32 KEY_COLOR{236, 228, 210, 255};

platform::Button& Stepper(platform::Scene& scene, const std::string& name, GameObject& parent, float x,
                          float y, const char* caption) {
    return CaptionButton(scene, name, &parent, {x, y, 0.0F}, STEP_SIZE, MENU_BUTTON, MENU_INK, 30.0F, caption,
                         caption);
}

} // namespace

// The panel takes the shared place and size and starts disabled, so a mode has to enable it before
// anything in it can be used.
GameObject& PracticePanel(platform::Scene& scene, std::string name, GameObject& window) {
    GameObject& panel = Panel(scene, std::move(name), &window, PRACTICE_PANEL_AT, PRACTICE_PANEL_SIZE,
                              /*blocking=*/false);
    Misc::SetObjectDisable(panel);
    return panel;
}

platform::Text& StepperRow(platform::Scene& scene, const std::string& name, GameObject& panel, float y,
                           const std::function<void(int)>& step, int far) {
    // Each listener keeps its own copy of `step`, because the parameter is a reference that may no
    // longer be valid when the button is clicked.
    Stepper(scene, name + "Down", panel, -STEP_X, y, "−").onClick.AddListener([step] { step(-1); });
    Stepper(scene, name + "Up", panel, STEP_X, y, "+").onClick.AddListener([step] { step(1); });
    if (far != 0) {
        // The outer captions are fixed at "−1" and "+1" whatever `far` is, so they fit a row that
        // steps in fractions: with tenths and `far` = 10, a click calls `step` with -10 or 10.
        Stepper(scene, name + "DownMore", panel, -STEP_FAR_X, y, "−1").onClick.AddListener([step, far] {
            step(-far);
        });
        Stepper(scene, name + "UpMore", panel, STEP_FAR_X, y, "+1").onClick.AddListener([step, far] {
            step(far);
        });
    }
    return Label(scene, name + "Value", &panel, {0.0F, y, 0.0F}, VALUE_SIZE, 32.0F, MENU_INK);
}

void PracticeStartButton(platform::Scene& scene, const std::string& prefix, GameObject& panel,
                         std::function<void()> start) {
    CaptionButton(scene, prefix + "StartButton", &panel, {0.0F, START_Y, 0.0F}, START_SIZE, MENU_ACCENT,
                  MENU_LIGHT_INK, 32.0F, "スタート", "Start")
        .onClick.AddListener(std::move(start));
}

platform::Text& TypedAnswerBox(platform::Scene& scene, const std::string& prefix, GameObject& panel, float y,
                               Vector2 size, float fontSize) {
    // The box is made before the text of the same place and size, so that the text is drawn over
    // it.
    Decoration(scene, prefix + "AnswerBox", &panel, {0.0F, y, 0.0F}, size, platform::Sprite::RoundedRect,
               ANSWER_BOX_COLOR);
    return Label(scene, prefix + "Answer", &panel, {0.0F, y, 0.0F}, size, fontSize, MENU_INK);
}

InputAnswerPanel& PracticeKeypad(platform::Scene& scene, const std::string& prefix, GameObject& panel,
                                 float top, std::function<void()> enter, float pitch) {
    // The key height follows from the row pitch, 76 - 10 = 66 by default, so `pitch` has to be
    // larger than KEY_GAP.
    const Vector2 keySize{KEY_WIDTH, pitch - KEY_GAP};
    // This holder lies at the panel's centre with the panel's size, so `top` and the key positions
    // count as in the panel itself.
    GameObject& keys = Panel(scene, prefix + "InputAnswerPanel", &panel, {}, PRACTICE_PANEL_SIZE,
                             /*blocking=*/false);
    auto& keypad = keys.AddComponent<InputAnswerPanel>();
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int col = 0; col < KEYPAD_COLUMNS; ++col) {
            const KeypadKey& key = KEYPAD_KEYS[row][col];
            const Vector3 at{KEY_PITCH_X * static_cast<float>(col - 1), top - pitch * static_cast<float>(row),
                             0.0F};
            // The number in the name is the key's place, not its digit: row 2, column 1 is "Key7"
            // and holds the digit 2. Keys with a negative value get the smaller font.
            auto& button =
                CaptionButton(scene, prefix + "Key" + std::to_string(row * 3 + col), &keys, at, keySize,
                              KEY_COLOR, MENU_INK, key.value >= 0 ? 44.0F : 30.0F, key.japanese, key.english);
            const int value = key.value;
            button.onClick.AddListener([&keypad, value] { keypad.OnClickButton(value); });
            // Keys are added row by row, so an index in InputButtons equals the number in the
            // key's name.
            keypad.InputButtons.push_back(&button.gameObject());
        }
    }
    // The enter key spans the three columns, 2 * 222 + 204 = 648, one pitch below the last row. It
    // calls `enter` directly and is not listed in InputButtons.
    CaptionButton(scene, prefix + "KeyEnter", &keys, {0.0F, top - pitch * KEYPAD_ROWS, 0.0F},
                  {2.0F * KEY_PITCH_X + keySize.x, keySize.y}, MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F,
                  "答える", "Answer")
        .onClick.AddListener(std::move(enter));
    return keypad;
}

} // namespace app
