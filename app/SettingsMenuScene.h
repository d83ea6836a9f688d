#pragma once

#include <functional>

namespace platform {
class Button;
class GameObject;
class Scene;
} // namespace platform
class MainWindowButtons;
class SettingMenuButtons;
class SettingMenuWindow;

namespace app {

struct SettingsMenuObjects {
    MainWindowButtons* mainButtons = nullptr;
    /// "SettingButton".
    platform::Button* settingButton = nullptr;
    SettingMenuWindow* window = nullptr;
    SettingMenuButtons* contents = nullptr;
    /// "SettingMenuCloseButton", left for BuildMenus to wire.
    platform::Button* closeButton = nullptr;
    /// Folds the window and gives the main buttons back: the window's own part of closing.
    std::function<void()> fold;
};

/// The row below the abacus ("MainWindowButtons") with the settings button. It is made before the
/// test screens, so that their result windows are drawn over it.
platform::GameObject& BuildMainWindowButtons(platform::Scene& scene);

/// The settings menu window, which unfolds downwards from the top of the screen over the test menu,
/// opened by the settings button of `mainButtons`. Opening it makes the main buttons deaf and shows
/// the settings button faded; `fold` folds it again and gives the button back. Its menus are added
/// below its title; BuildMenus wires the close button to `fold` and to the setting windows.
SettingsMenuObjects BuildSettingsMenu(platform::Scene& scene, platform::GameObject& mainButtons);

} // namespace app
