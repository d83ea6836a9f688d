#include "app/ArrangementScene.h"

#include "abacus/LayoutSettingMenu.h"
#include "abacus/ScreenArrangement.h"
#include "app/MenuScene.h"
#include "grading/SettingWindow.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"
#include "platform/ui/UIRect.h"

#include <algorithm>

namespace app {
namespace {

using platform::Vector2;
using Region = ScreenArrangement::Region;

constexpr Vector2 PORTRAIT = platform::REFERENCE_SCREEN;
constexpr Vector2 LANDSCAPE{PORTRAIT.y, PORTRAIT.x};
// Room left around the two halves' contents, so that nothing meets the screen's edge or the middle.
constexpr float HALF_MARGIN = 20.0F;
// The abacus sits a little above the right half's middle: its row of buttons goes under it, and the
// bottom 100 units stay free for the banner advert.
constexpr float ABACUS_LANDSCAPE_Y = 40.0F;

// The overlays shrink as a whole, the portrait screen's height fitted to the landscape one's.
constexpr float OVERLAY_SCALE = LANDSCAPE.y / PORTRAIT.y;

constexpr const char* UPPER_OBJECTS[] = {"SelectMenuWindow", "SettingMenuHolder", "NotebookWindow",
                                         "ProgressWindow",   "PracticeWindow",    "NotebookFeedback"};
// The keypad of beads in the mind takes the abacus's place.
constexpr const char* LOWER_OBJECTS[] = {"MainWindowButtons", "ResetSorobanButton", "AnzanKeypad",
                                         "LayoutSettingMenu"};
constexpr const char* OVERLAY_OBJECTS[] = {"AddSubResultScreen", "MultiResultScreen", "DivResultScreen",
                                           "QuitTestWindow",     "RatingWindow",      "RewardNoticeWindow"};
// The full-screen rectangles under the overlays, which dim the screen beneath and keep touches from it.
constexpr const char* COVERS[] = {"AddSubResultBackGround", "MultiResultBackGround", "DivResultBackGround",
                                  "QuitTestBackGround",     "RatingBackGround",      "RewardNoticeBackGround"};

Vector2 SizeOf(const platform::GameObject& object) {
    const auto* rect = object.GetComponent<platform::UIRect>();
    return rect != nullptr ? rect->size() : Vector2{};
}

/// The half-screen region that shows a portrait object of `size` at `at` as large as fits.
Region HalfScreen(Vector2 at, Vector2 size, float landscapeX, float landscapeY) {
    const float room = LANDSCAPE.x * 0.5F - 2.0F * HALF_MARGIN;
    const float height = LANDSCAPE.y - 2.0F * HALF_MARGIN;
    const float scale = size.x > 0.0F && size.y > 0.0F ? std::min(room / size.x, height / size.y) : 1.0F;
    return {at, {landscapeX, landscapeY}, scale};
}

Vector2 Map(const Region& region, Vector2 portrait) {
    return region.landscapeAnchor + (portrait - region.portraitAnchor) * region.scale;
}

void Add(platform::Scene& scene, ScreenArrangement& arrangement, const char* name, const Region& region,
         bool keepsToBottom = false) {
    if (platform::GameObject* object = scene.Find(name)) {
        arrangement.Objects.push_back({object, region, keepsToBottom});
    }
}

} // namespace

ScreenArrangement& BuildScreenArrangement(platform::Scene& scene, platform::GameObject& abacusPanel,
                                          platform::GameObject& questionWindow, const MenuObjects& menus) {
    const Vector2 windowAt = questionWindow.transform().position().XY();
    const Vector2 panelAt = abacusPanel.transform().position().XY();
    const Region upper = HalfScreen(windowAt, SizeOf(questionWindow), -LANDSCAPE.x * 0.25F, 0.0F);
    // The abacus fits its width: its height is far below the half's.
    const Region lower = HalfScreen(panelAt, SizeOf(abacusPanel), LANDSCAPE.x * 0.25F, ABACUS_LANDSCAPE_Y);
    const Region overlay{{}, {}, OVERLAY_SCALE};

    auto& arrangement = scene.CreateObject("ScreenArrangement").AddComponent<ScreenArrangement>();
    for (const char* name : UPPER_OBJECTS) {
        Add(scene, arrangement, name, upper);
    }
    // On a tall screen the abacus, its buttons and the layout menu over them go to the bottom.
    for (const char* name : LOWER_OBJECTS) {
        Add(scene, arrangement, name, lower, /*keepsToBottom=*/true);
    }
    for (const char* name : OVERLAY_OBJECTS) {
        Add(scene, arrangement, name, overlay);
    }
    for (const char* name : COVERS) {
        if (platform::GameObject* cover = scene.Find(name)) {
            arrangement.Covers.push_back({cover, LANDSCAPE * (1.0F / OVERLAY_SCALE)});
        }
    }

    if (platform::GameObject* menuObject = scene.Find("LayoutSettingMenu")) {
        if (auto* menu = menuObject->GetComponent<LayoutSettingMenu>()) {
            const platform::Vector3 windowScale = questionWindow.transform().localScale();
            const platform::Vector3 panelScale = abacusPanel.transform().localScale();
            menu->LandscapeDefault = {
                .windowScale = {windowScale.x * upper.scale, windowScale.y * upper.scale},
                .windowPosi = Map(upper, windowAt),
                .sorobanScale = {panelScale.x * lower.scale, panelScale.y * lower.scale},
                .sorobanPosi = Map(lower, panelAt),
            };
            arrangement.LayoutMenu = menu;
        }
    }
    arrangement.onArrangedEvent().AddListener([windows = menus.settingWindows](platform::ScreenOrientation) {
        for (SettingWindow* window : windows) {
            if (window != nullptr) {
                window->OnScreenArranged();
            }
        }
    });
    return arrangement;
}

void ArrangeAdverts(ScreenArrangement& arrangement, platform::GameObject& adverts) {
    arrangement.Objects.push_back({&adverts, {{}, {}, OVERLAY_SCALE}});
}

} // namespace app
