#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform
class ColorSettingMenu;
class LayoutSettingMenu;
class SoundSettingMenu;
class TapToMoveSwitch;

namespace app {

struct AbacusObjects;
struct MenuObjects;

struct SettingMenusObjects {
    /// "LayoutSettingMenu": the overlay below the abacus.
    LayoutSettingMenu* layout = nullptr;
    /// "ColorSettingMenu" and "SoundSettingMenu", over the settings menu window's content.
    ColorSettingMenu* color = nullptr;
    SoundSettingMenu* sound = nullptr;
    /// On "SettingMenuButtons", with its switch "TapToMoveSwitch" below the three buttons.
    TapToMoveSwitch* tapToMove = nullptr;
};

/// Builds the settings menu window's three buttons ("LayoutMenuButton", "ColorMenuButton",
/// "SoundMenuButton") and its tap-to-move switch, which the abacus follows, the colour and sound menus they open over the window's content, and the
/// layout menu's overlay below the abacus. Opening the layout menu folds the settings window and
/// hides the test menu, so that the abacus panel and the question window can be dragged and pinched;
/// closing it brings the test menu back and has the setting windows measure the abacus again. The
/// settings window ("SettingMenuButtons", "SettingMenuCloseButton"), the menus of `menus` and the
/// question window must exist already; every setting window is given the layout menu.
SettingMenusObjects BuildSettingMenus(platform::Scene& scene, const AbacusObjects& abacus,
                                      platform::GameObject& questionWindow, const MenuObjects& menus);

} // namespace app
