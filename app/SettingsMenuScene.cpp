#include "app/SettingsMenuScene.h"

#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "storage/MainWindowButtons.h"
#include "storage/SettingMenuButtons.h"
#include "storage/SettingMenuWindow.h"

namespace app {
namespace {

using platform::Sprite;

// The main buttons share the row below the abacus with its clear button, clear of the banner strip
// at the bottom; the window unfolds from the top of the screen over the test menu.
constexpr float MAIN_ROW_Y = -482.0F;
constexpr platform::Vector2 MAIN_ROW_SIZE{platform::REFERENCE_SCREEN.x, 70.0F};
constexpr platform::Vector3 SETTING_BUTTON_AT{-270.0F, 0.0F, 0.0F};
constexpr platform::Vector2 SETTING_BUTTON_SIZE{150.0F, 64.0F};
constexpr float WINDOW_TOP = 630.0F;
constexpr platform::Vector2 WINDOW_SIZE{700.0F, 770.0F};
constexpr platform::Vector2 CLOSE_BUTTON_SIZE{240.0F, 68.0F};

} // namespace

platform::GameObject& BuildMainWindowButtons(platform::Scene& scene) {
    platform::GameObject& bar =
        Panel(scene, "MainWindowButtons", nullptr, {0.0F, MAIN_ROW_Y, 0.0F}, MAIN_ROW_SIZE,
              /*blocking=*/false);
    bar.AddComponent<MainWindowButtons>();
    CaptionButton(scene, "SettingButton", &bar, SETTING_BUTTON_AT, SETTING_BUTTON_SIZE, MENU_BUTTON_SELECTED,
                  MENU_LIGHT_INK, 30.0F, "設定", "Settings");
    return bar;
}

SettingsMenuObjects BuildSettingsMenu(platform::Scene& scene, platform::GameObject& mainButtons) {
    SettingsMenuObjects made;
    made.mainButtons = mainButtons.GetComponent<MainWindowButtons>();
    made.settingButton = scene.Find("SettingButton")->GetComponent<platform::Button>();

    // Folded to zero height at start; the pivot on the top edge makes it unfold downwards. It unfolds
    // by its own scale, so a plain holder takes the scale of the screen's arrangement.
    platform::GameObject& holder = scene.CreateObject("SettingMenuHolder");
    platform::GameObject& window =
        Panel(scene, "SettingMenuWindow", &holder, {0.0F, WINDOW_TOP, 0.0F}, WINDOW_SIZE);
    window.GetComponent<platform::UIRect>()->SetPivot({0.5F, 1.0F});
    made.window = &window.AddComponent<SettingMenuWindow>();
    const float centre = -WINDOW_SIZE.y * 0.5F;
    Decoration(scene, "SettingMenuFrame", &window, {0.0F, centre, 0.0F}, WINDOW_SIZE, Sprite::RoundedRect,
               MENU_EDGE);
    Decoration(scene, "SettingMenuPaper", &window, {0.0F, centre, 0.0F},
               {WINDOW_SIZE.x - 12.0F, WINDOW_SIZE.y - 12.0F}, Sprite::RoundedRect, MENU_PAPER);

    platform::GameObject& contents =
        Panel(scene, "SettingMenuButtons", &window, {0.0F, centre, 0.0F}, WINDOW_SIZE,
              /*blocking=*/false);
    made.contents = &contents.AddComponent<SettingMenuButtons>();
    Caption(scene, "SettingMenuTitle", &contents, {0.0F, WINDOW_SIZE.y * 0.5F - 50.0F, 0.0F}, {600.0F, 50.0F},
            36.0F, MENU_INK, "設定", "Settings");
    made.closeButton = &CaptionButton(scene, "SettingMenuCloseButton", &contents,
                                      {0.0F, -WINDOW_SIZE.y * 0.5F + 60.0F, 0.0F}, CLOSE_BUTTON_SIZE,
                                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "閉じる", "Close");

    // The deaf main buttons would still look pressable: the settings button is also marked as not
    // pressable while the menu is open, which its dimmer shows. A test, which locks it the same way,
    // cannot start while the menu covers the test menu, so closing may hand it back unconditionally.
    SettingsMenuObjects wired = made;
    made.settingButton->onClick.AddListener([wired] {
        wired.mainButtons->DisableWindow();
        wired.settingButton->interactable = false;
        wired.window->EnableWindow();
        wired.contents->EnableWindow();
    });
    made.fold = [wired] {
        wired.contents->DisableWindow();
        wired.window->DisableWindow();
        wired.mainButtons->EnableWindow();
        wired.settingButton->interactable = true;
    };
    return made;
}

} // namespace app
