#include "app/PracticeScene.h"

#include "abacus/Soroban.h"
#include "app/AbacusScene.h"
#include "app/AnzanPracticeScene.h"
#include "app/CarryPracticeScene.h"
#include "app/FlashPracticeScene.h"
#include "app/LessonsScene.h"
#include "app/MenuPalette.h"
#include "app/MenuScene.h"
#include "app/PracticeWidgets.h"
#include "app/ReadingPracticeScene.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "practice/AnzanPractice.h"
#include "practice/CarryPractice.h"
#include "practice/FlashPractice.h"
#include "practice/ReadingPractice.h"
#include "ui/InteractableFollower.h"
#include "ui/Misc.h"

namespace app {
namespace {

using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

constexpr float TITLE_Y = 335.0F; // Local to the window.
constexpr Vector2 CLOSE_SIZE{150.0F, 56.0F};
constexpr float CLOSE_X = 250.0F;
// The button that opens the window, local to the test menu, above its row of Start at the left: the
// multiplication window's switch and its caption fill the rest of that row. The menu hides it with
// itself while a test runs and takes it along in either orientation.
constexpr Vector3 OPEN_AT{-255.0F, -236.0F, 0.0F};
constexpr Vector2 OPEN_SIZE{150.0F, 60.0F};
// The modes' buttons, local to the menu panel, five in a column: the lessons' button is the fourth.
constexpr float MODE_TOP_Y = 240.0F;
constexpr float MODE_PITCH = 110.0F;
constexpr int LESSONS_PLACE = 3;
constexpr int CARRY_PLACE = 4;
constexpr Vector2 MODE_SIZE{560.0F, 90.0F};

constexpr float ModeY(int place) {
    return MODE_TOP_Y - static_cast<float>(place) * MODE_PITCH;
}

} // namespace

void BuildPractice(platform::Scene& scene, GameObject& selectMenu, GameObject& settingButton,
                   const AbacusObjects& abacus) {
    GameObject& window = Panel(scene, "PracticeWindow", nullptr, {0.0F, TEST_MENU_Y, 0.0F}, TEST_MENU_SIZE);
    Misc::SetObjectDisable(window);
    FramedPaper(scene, "Practice", window, TEST_MENU_SIZE);
    Caption(scene, "PracticeTitle", &window, {0.0F, TITLE_Y, 0.0F}, {360.0F, 56.0F}, 34.0F, MENU_INK,
            "れんしゅう", "Practice");

    GameObject& modes = PracticePanel(scene, "PracticeMenu", window);
    Misc::SetObjectEnable(modes);
    FlashPractice& flash = BuildFlashPractice(scene, window);
    ReadingPractice& reading = BuildReadingPractice(scene, window, *abacus.soroban);
    AnzanPractice& anzan = BuildAnzanPractice(scene, window, abacus);
    CarryPractice& carry = BuildCarryPractice(scene, window, *abacus.soroban->GetComponent<Soroban>());
    CaptionButton(scene, "PracticeFlashButton", &modes, {0.0F, ModeY(0), 0.0F}, MODE_SIZE, MENU_BUTTON,
                  MENU_INK, 32.0F, "フラッシュ暗算", "Flash mental arithmetic")
        .onClick.AddListener([&flash, &modes] {
            Misc::SetObjectDisable(modes);
            flash.OpenWindow();
        });
    CaptionButton(scene, "PracticeReadingButton", &modes, {0.0F, ModeY(1), 0.0F}, MODE_SIZE, MENU_BUTTON,
                  MENU_INK, 32.0F, "そろばんを読む・置く", "Reading the beads")
        .onClick.AddListener([&reading, &modes] {
            Misc::SetObjectDisable(modes);
            reading.OpenWindow();
        });

    CaptionButton(scene, "PracticeAnzanButton", &modes, {0.0F, ModeY(2), 0.0F}, MODE_SIZE, MENU_BUTTON,
                  MENU_INK, 32.0F, "暗算（そろばんを頭の中で）", "Beads in the mind")
        .onClick.AddListener([&anzan, &modes] {
            Misc::SetObjectDisable(modes);
            anzan.OpenWindow();
        });

    CaptionButton(scene, "PracticeCarryButton", &modes, {0.0F, ModeY(CARRY_PLACE), 0.0F}, MODE_SIZE,
                  MENU_BUTTON, MENU_INK, 32.0F, "くり上がり・くり下がり", "Carrying")
        .onClick.AddListener([&carry, &modes] {
            Misc::SetObjectDisable(modes);
            carry.OpenWindow();
        });

    std::function<void()> closeLessons =
        BuildLessons(scene, window, modes, {0.0F, ModeY(LESSONS_PLACE), 0.0F}, MODE_SIZE,
                     *abacus.soroban->GetComponent<Soroban>());

    // Closing from any panel stops what runs and leaves the window at its menu for the next opening.
    const auto close = [&flash, &reading, &anzan, &carry, &modes, &window, closeLessons] {
        closeLessons();
        flash.CloseWindow();
        reading.CloseWindow();
        anzan.CloseWindow();
        carry.CloseWindow();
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
    platform::Button& open = CaptionButton(scene, "PracticeButton", &selectMenu, OPEN_AT, OPEN_SIZE,
                                           MENU_BUTTON, MENU_INK, 26.0F, "れんしゅう", "Practice");
    open.onClick.AddListener([&window] { Misc::SetObjectEnable(window); });
    // Refused while the settings button is: during a test and while the settings are open.
    open.gameObject().AddComponent<InteractableFollower>().Leader =
        settingButton.GetComponent<platform::Button>();
}

} // namespace app
