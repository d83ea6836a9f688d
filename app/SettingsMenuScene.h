#pragma once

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
    /// "SettingMenuCloseButton".
    platform::Button* closeButton = nullptr;
};

/// The settings button in the row below the abacus and the settings menu window, which unfolds
/// downwards from the top of the screen over the test menu. Opening it makes the main buttons deaf;
/// closing folds it again. Its menus are added below its title; BuildMenus wires the closing to
/// the setting windows.
SettingsMenuObjects BuildSettingsMenu(platform::Scene& scene);

} // namespace app
