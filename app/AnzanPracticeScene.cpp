/*
 * Builds the setting, question and result panels of one practice and wires them to a single
 * AnzanPractice component. The component is created first, because each builder stores its panel
 * and texts in the component's fields and gives its buttons callbacks that capture it by
 * reference. From then on control runs through those callbacks: Start and Again call StartRun, the
 * keypad calls HandIn, and Settings calls BackToSetting. The component must therefore live as long
 * as the buttons can be pressed.
 */
#include "app/AnzanPracticeScene.h"

#include "abacus/Soroban.h"
#include "app/AbacusScene.h"
#include "app/GradeTables.h"
#include "app/MenuPalette.h"
#include "app/PracticeWidgets.h"
#include "app/SceneWidgets.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "practice/AnzanPractice.h"
#include "ui/Misc.h"

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;

// Local to the panels, which lie 195 units above the screen's centre.
constexpr float GRADE_Y = 220.0F;
constexpr float EXPLAIN_Y = 140.0F;
constexpr float NOTE_Y = 60.0F;

// The question panel from top to bottom: the lines' box spans 25 ± 235, so 260 down to -210, and
// the answer box -262 ± 35, so -227 down to -297. A much taller LINES_SIZE would run into the
// counter or the answer.
constexpr float COUNTER_Y = 290.0F;
constexpr float LINES_Y = 25.0F;
constexpr Vector2 LINES_SIZE{320.0F, 470.0F};
constexpr float LINES_FONT = 36.0F;
constexpr float ANSWER_Y = -262.0F;
constexpr Vector2 ANSWER_SIZE{320.0F, 70.0F};
// The keypad takes the abacus's place while it is hidden, in a panel of its own that the screen's
// arrangement moves with the abacus: world units, its first row just below the practice window.
constexpr platform::Vector3 KEYPAD_AT{0.0F, -292.0F, 0.0F};
constexpr Vector2 KEYPAD_SIZE{700.0F, 290.0F};
constexpr float KEYS_TOP_Y = 112.0F; // Local to the keypad's panel.
constexpr float KEYS_PITCH = 56.0F;

constexpr float SCORE_Y = 260.0F;
constexpr float ITEMS_Y = 30.0F;
constexpr Vector2 ITEMS_SIZE{660.0F, 260.0F};
constexpr float RESULT_BUTTONS_Y = -245.0F;
// Distance between the two buttons' centres: they sit at -120 and 120 and, at 220 wide, leave a
// gap of 20.
constexpr float RESULT_BUTTON_PITCH = 240.0F;
constexpr Vector2 RESULT_BUTTON_SIZE{220.0F, 66.0F};

// The grade's stepper hands over a signed step, which is negated on its way to StepGrade: a step
// of 1 arrives as -1, since higher grades have lower numbers.
void BuildSettings(platform::Scene& scene, GameObject& window, AnzanPractice& anzan) {
    GameObject& panel = PracticePanel(scene, "AnzanSettingWindow", window);
    anzan.SettingWindow = &panel;
    // "+" goes up the grades, towards grade 1.
    anzan.GradeText =
        &StepperRow(scene, "AnzanGrade", panel, GRADE_Y, [&anzan](int step) { anzan.StepGrade(-step); });
    anzan.ExplainText =
        &Label(scene, "AnzanExplain", &panel, {0.0F, EXPLAIN_Y, 0.0F}, {660.0F, 40.0F}, 24.0F, MENU_INK);
    Caption(scene, "AnzanNote", &panel, {0.0F, NOTE_Y, 0.0F}, {660.0F, 80.0F}, 24.0F, MENU_INK,
            "そろばんは隠れます。頭の中のそろばんで計算して、\n答えをキーで入れましょう。",
            "The abacus hides: work each column on the\nabacus in your mind and type the total.");
    PracticeStartButton(scene, "Anzan", panel, [&anzan] { anzan.StartRun(); });
}

void BuildQuestion(platform::Scene& scene, GameObject& window, AnzanPractice& anzan) {
    GameObject& panel = PracticePanel(scene, "AnzanQuestionWindow", window);
    anzan.QuestionWindow = &panel;
    anzan.CounterText =
        &Label(scene, "AnzanCounter", &panel, {0.0F, COUNTER_Y, 0.0F}, {300.0F, 44.0F}, 30.0F, MENU_INK);
    anzan.LinesText =
        &Label(scene, "AnzanLines", &panel, {0.0F, LINES_Y, 0.0F}, LINES_SIZE, LINES_FONT, MENU_INK);
    // Right alignment puts the ones places of the numbers under each other.
    anzan.LinesText->SetAlignment(platform::TextAlignment::Right);
    anzan.AnswerText = &TypedAnswerBox(scene, "Anzan", panel, ANSWER_Y, ANSWER_SIZE, 48.0F);
    anzan.AnswerText->SetAlignment(platform::TextAlignment::Right);
    // With no parent the keypad stands in world units and is not part of the question panel, so
    // the component gets it separately as KeypadPanel. BuildScreenArrangement finds it by the name
    // "AnzanKeypad"; under another name it would be left out of the arrangement.
    GameObject& keys = Panel(scene, "AnzanKeypad", nullptr, KEYPAD_AT, KEYPAD_SIZE, /*blocking=*/false);
    // It lies outside the practice window, so it has to be disabled on its own account.
    Misc::SetObjectDisable(keys);
    anzan.KeypadPanel = &keys;
    anzan.Keypad = &PracticeKeypad(
        scene, "Anzan", keys, KEYS_TOP_Y, [&anzan] { anzan.HandIn(); }, KEYS_PITCH);
}

void BuildResult(platform::Scene& scene, GameObject& window, AnzanPractice& anzan) {
    GameObject& panel = PracticePanel(scene, "AnzanResultWindow", window);
    anzan.ResultWindow = &panel;
    anzan.ScoreText =
        &Label(scene, "AnzanScore", &panel, {0.0F, SCORE_Y, 0.0F}, {640.0F, 70.0F}, 48.0F, MENU_INK);
    anzan.ItemsText = &Label(scene, "AnzanItems", &panel, {0.0F, ITEMS_Y, 0.0F}, ITEMS_SIZE, 26.0F, MENU_INK);
    CaptionButton(scene, "AnzanAgainButton", &panel, {-RESULT_BUTTON_PITCH * 0.5F, RESULT_BUTTONS_Y, 0.0F},
                  RESULT_BUTTON_SIZE, MENU_ACCENT, MENU_LIGHT_INK, 30.0F, "もう一度", "Again")
        .onClick.AddListener([&anzan] { anzan.StartRun(); });
    CaptionButton(scene, "AnzanSettingsButton", &panel, {RESULT_BUTTON_PITCH * 0.5F, RESULT_BUTTONS_Y, 0.0F},
                  RESULT_BUTTON_SIZE, MENU_BUTTON, MENU_INK, 30.0F, "設定へ", "Settings")
        .onClick.AddListener([&anzan] { anzan.BackToSetting(); });
}

} // namespace

AnzanPractice& BuildAnzanPractice(platform::Scene& scene, GameObject& window, const AbacusObjects& abacus) {
    auto& anzan = scene.CreateObject("AnzanPractice", &window).AddComponent<AnzanPractice>();
    anzan.AddSubQuestionList = AddSubGradeTable();
    if (abacus.scaler != nullptr) {
        // The abacus's drawing has no group of its own: this one fades it.
        auto* group = abacus.scaler->GetComponent<platform::UIGroup>();
        // A group already on the scaler is reused, so that the object does not get a second one.
        // Without a scaler, AbacusGroup keeps its initial value.
        anzan.AbacusGroup = group != nullptr ? group : &abacus.scaler->AddComponent<platform::UIGroup>();
    }
    anzan.Abacus = platform::ComponentOf<Soroban>(abacus.soroban);
    BuildSettings(scene, window, anzan);
    BuildQuestion(scene, window, anzan);
    BuildResult(scene, window, anzan);
    return anzan;
}

} // namespace app
