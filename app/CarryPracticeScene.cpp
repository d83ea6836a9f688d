/*
 * Builds the setting panel and the column panel of one practice and wires them to a CarryPractice
 * component. BuildCarryPractice creates the component first, since both builders fill its fields
 * with panels, texts and images and capture it by reference in the buttons' callbacks. Start calls
 * StartColumns, the two action buttons call HandIn and NextColumn, and Settings calls
 * BackToSetting. The builders only lay out and connect; what the texts say and which panel shows
 * is left to the component.
 */
#include "app/CarryPracticeScene.h"

#include "app/MenuPalette.h"
#include "app/PracticeWidgets.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "practice/CarryPractice.h"

#include <string>

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

// The setting, local to its panel: the four modes two by two under their caption, what the chosen
// one asks, the digits and lines, and Start at the foot.
constexpr float MODES_CAPTION_Y = 268.0F;
// Indexed by i / 2, so two rows hold at most four modes; a fifth would need a third entry here.
constexpr float MODE_ROW_Y[2] = {195.0F, 115.0F};
// Half the distance between the two columns' centres: buttons 320 wide at -170 and 170 leave a gap
// of 20.
constexpr float MODE_X = 170.0F;
constexpr Vector2 MODE_SIZE{320.0F, 66.0F};
constexpr float EXPLAIN_Y = 45.0F;
constexpr float DIGITS_Y = -50.0F;
constexpr float LINES_Y = -140.0F;

// The column on the left, on the question window's dark board; on the right the tally, the mark and
// what to do or how it went, the hand-in button (then "Next") and the way back to the setting.
constexpr float SUMMARY_Y = 296.0F;
// The board spans x from -295 to -5, and the side column, 300 wide around 185, from 35 to 335, so
// the two stay 40 apart. Widening either one uses up that gap.
constexpr Vector3 BOARD_AT{-150.0F, -25.0F, 0.0F};
constexpr Vector2 BOARD_SIZE{290.0F, 530.0F};
// Smaller than the board, so that the digits keep 35 units from its sides and 10 from its top and
// bottom.
constexpr Vector2 LINES_SIZE{220.0F, 510.0F};
constexpr float LINES_FONT = 48.0F;
constexpr Color32 BOARD_COLOR{28, 64, 52, 255};
constexpr Color32 BOARD_INK{255, 255, 255, 255};
constexpr float SIDE_X = 185.0F;
constexpr Vector2 SIDE_SIZE{300.0F, 44.0F};
constexpr float TALLY_Y = 222.0F;
constexpr float MARK_Y = 130.0F;
constexpr Vector2 MARK_SIZE{100.0F, 100.0F};
constexpr Color32 MARK_COLOR{178, 34, 34, 255};
constexpr float FEEDBACK_Y = 15.0F;
constexpr Vector2 FEEDBACK_SIZE{300.0F, 120.0F};
constexpr float ACTION_Y = -125.0F;
constexpr Vector2 ACTION_SIZE{260.0F, 76.0F};
constexpr float BACK_Y = -250.0F;
constexpr Vector2 BACK_SIZE{260.0F, 62.0F};

void BuildSettings(platform::Scene& scene, GameObject& window, CarryPractice& carry) {
    GameObject& panel = PracticePanel(scene, "CarrySettingWindow", window);
    carry.SettingWindow = &panel;
    Caption(scene, "CarryModesCaption", &panel, {0.0F, MODES_CAPTION_Y, 0.0F}, {640.0F, 44.0F}, 28.0F,
            MENU_INK, "れんしゅうする玉の動かし方", "Practise with");
    for (int i = 0; i < CARRY_MODE_COUNT; ++i) {
        // Even modes go left and odd ones right: mode 3 lands at x = 170 in row 3 / 2 = 1, y =
        // 115. The order of CarryMode's values therefore decides the layout.
        const Vector3 at{i % 2 == 0 ? -MODE_X : MODE_X, MODE_ROW_Y[i / 2], 0.0F};
        const std::string name = "CarryMode" + std::to_string(i);
        const auto mode = static_cast<CarryMode>(i);
        platform::Button& button =
            CaptionButton(scene, name, &panel, at, MODE_SIZE, MENU_BUTTON, MENU_INK, 28.0F,
                          CarryPractice::ModeName(mode, true), CarryPractice::ModeName(mode, false));
        // The mode is captured by value, because the loop's variable is gone by the time of the
        // click.
        button.onClick.AddListener([&carry, mode] { carry.ChooseMode(mode); });
        const auto index = static_cast<std::size_t>(i);
        // Faces and texts are stored under the mode's own number, so that an index means the same
        // mode in both arrays.
        carry.ModeFaces[index] = button.gameObject().GetComponent<platform::Image>();
        // The caption is a separate object, found by the button's name with "Text" added. If the
        // lookup finds nothing, the entry is left as it was.
        if (GameObject* caption = scene.Find(name + "Text")) {
            carry.ModeTexts[index] = caption->GetComponent<platform::Text>();
        }
    }
    // Every mode button is built in the open colours and none is marked as chosen here; the
    // component gets both pairs of colours to tell them apart.
    carry.ChosenFace = MENU_BUTTON_SELECTED;
    carry.ChosenInk = MENU_LIGHT_INK;
    carry.OpenFace = MENU_BUTTON;
    carry.OpenInk = MENU_INK;
    carry.ExplainText =
        &Label(scene, "CarryExplain", &panel, {0.0F, EXPLAIN_Y, 0.0F}, {660.0F, 44.0F}, 24.0F, MENU_INK);
    carry.DigitsText =
        &StepperRow(scene, "CarryDigits", panel, DIGITS_Y, [&carry](int step) { carry.StepDigits(step); });
    carry.LinesText =
        &StepperRow(scene, "CarryLines", panel, LINES_Y, [&carry](int step) { carry.StepLines(step); });
    PracticeStartButton(scene, "Carry", panel, [&carry] { carry.StartColumns(); });
}

/// A button in a panel of its own, which the practice shows and hides: the button's own group is
/// its dimmer's.
GameObject& ActionButton(platform::Scene& scene, const std::string& name, GameObject& parent,
                         const char* japanese, const char* english, void (CarryPractice::*action)(),
                         CarryPractice& carry) {
    // Both action buttons get this same place, so only one holder should show at a time. The
    // caller stores the holder, not the button inside it.
    GameObject& holder = Panel(scene, name + "Panel", &parent, {SIDE_X, ACTION_Y, 0.0F}, ACTION_SIZE,
                               /*blocking=*/false);
    CaptionButton(scene, name, &holder, {}, ACTION_SIZE, MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F,
                  japanese, english)
        .onClick.AddListener([&carry, action] { (carry.*action)(); });
    return holder;
}

void BuildColumn(platform::Scene& scene, GameObject& window, CarryPractice& carry) {
    GameObject& panel = PracticePanel(scene, "CarryColumnWindow", window);
    carry.ColumnWindow = &panel;
    carry.SummaryText =
        &Label(scene, "CarrySummary", &panel, {0.0F, SUMMARY_Y, 0.0F}, {660.0F, 40.0F}, 24.0F, MENU_INK);
    // Made before the column's text, which shares its centre, so that the digits are drawn over
    // the board.
    Decoration(scene, "CarryBoard", &panel, BOARD_AT, BOARD_SIZE, Sprite::RoundedRect, BOARD_COLOR);
    carry.ColumnText = &Label(scene, "CarryLines", &panel, BOARD_AT, LINES_SIZE, LINES_FONT, BOARD_INK,
                              platform::TextAlignment::Right);
    carry.TallyText =
        &Label(scene, "CarryTally", &panel, {SIDE_X, TALLY_Y, 0.0F}, SIDE_SIZE, 24.0F, MENU_INK);
    // The mark sits in a panel of its own, so that it can be shown and hidden as a whole, while
    // the component also holds its image, which starts as a ring.
    GameObject& mark =
        Panel(scene, "CarryMarkPanel", &panel, {SIDE_X, MARK_Y, 0.0F}, MARK_SIZE, /*blocking=*/false);
    carry.MarkPanel = &mark;
    carry.Mark = Decoration(scene, "CarryMark", &mark, {}, MARK_SIZE, Sprite::Ring, MARK_COLOR)
                     .GetComponent<platform::Image>();
    carry.FeedbackText =
        &Label(scene, "CarryFeedback", &panel, {SIDE_X, FEEDBACK_Y, 0.0F}, FEEDBACK_SIZE, 26.0F, MENU_INK);
    carry.HandInButton =
        &ActionButton(scene, "CarryHandIn", panel, "答える", "Hand in", &CarryPractice::HandIn, carry);
    carry.NextButton =
        &ActionButton(scene, "CarryNextButton", panel, "つぎへ", "Next", &CarryPractice::NextColumn, carry);
    CaptionButton(scene, "CarrySettingsButton", &panel, {SIDE_X, BACK_Y, 0.0F}, BACK_SIZE, MENU_BUTTON,
                  MENU_INK, 28.0F, "設定へ", "Settings")
        .onClick.AddListener([&carry] { carry.BackToSetting(); });
}

} // namespace

// The abacus is kept as a plain pointer and not owned, so it must outlive the practice.
CarryPractice& BuildCarryPractice(platform::Scene& scene, GameObject& window, Soroban& abacus) {
    auto& carry = scene.CreateObject("CarryPractice", &window).AddComponent<CarryPractice>();
    carry.Abacus = &abacus;
    BuildSettings(scene, window, carry);
    BuildColumn(scene, window, carry);
    return carry;
}

} // namespace app
