#pragma once

#include "app/TestKinds.h"
#include "platform/Vector.h"

#include <array>
#include <functional>

namespace platform {
class GameObject;
class Scene;
} // namespace platform
class SettingWindow;

namespace app {

struct TestRunObjects;

/// The test menu's centre and size (world units): it covers the question window's area, from just
/// above the abacus (whose frame tops out near y = -154) to the top of the screen. The pages that
/// take its place (the notebook, the progress page, the practice window) lie there too.
inline constexpr float TEST_MENU_Y = 245.0F;
inline constexpr platform::Vector2 TEST_MENU_SIZE{700.0F, 770.0F};

/// The objects of the menus that the rest of the scene wires to.
struct MenuObjects {
    /// "SelectMenuWindow": the test menu, over the question window's area.
    platform::GameObject* selectMenu = nullptr;
    /// The setting windows in kind order.
    std::array<SettingWindow*, TEST_KIND_COUNT> settingWindows{};
    /// "SettingButton": opens the settings menu.
    platform::GameObject* settingButton = nullptr;
    /// What the settings menu's close button does, for anything else that closes the menu the same
    /// way: the window folds and every setting window hears of it.
    std::function<void()> closeSettings;
    /// "RewardNoticeWindow": the quota's notice pop-up.
    platform::GameObject* rewardNotice = nullptr;
};

/// Builds the test menu with its three setting windows over the question window's area, the
/// settings button and the settings menu window, and the reward notice, and wires them to the test
/// runs: the start buttons start them, the settings button is locked during a test, and closing a
/// result window brings the menu back with the kind's setting window refreshed. The records
/// ("GradeData", "RewardData") and the advert manager ("AdmobMng") must exist already, and so must
/// the row of main buttons (BuildMainWindowButtons). With no `abacusPanel` no grade is warned of for
/// the abacus.
MenuObjects BuildMenus(platform::Scene& scene, const TestRunObjects& runs, platform::GameObject& mainButtons,
                       platform::GameObject* abacusPanel = nullptr);

} // namespace app
