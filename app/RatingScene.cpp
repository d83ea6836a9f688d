/*
 * Puts together the pop-up that asks for a store rating: it makes the window and its two
 * components first, has BuildPopupFrame lay out the paper, then fills the returned panels and
 * wires the two buttons to those components. RateReqData is looked up by name, so it has to be in
 * the scene before the call.
 */
#include "app/RatingScene.h"

#include "ads/RateManager.h"
#include "ads/RatingWindow.h"
#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "ui/PopupWindow.h"

namespace app {
namespace {

using platform::GameObject;

// The paper is centred at 40 and spans -184 to 264, so the contents (-20 to 240) and the button
// row (-180 to -60) both lie within it.
constexpr PopupLayout LAYOUT{448.0F, 110.0F, {620.0F, 260.0F}, -40.0F, -120.0F, {620.0F, 120.0F}};
constexpr platform::Vector2 BUTTON_SIZE{280.0F, 72.0F};
// Two buttons 280 wide, centred at -150 and 150, leave a gap of 20.
constexpr float BUTTON_X = 150.0F;

} // namespace

GameObject& BuildRatingWindow(platform::Scene& scene) {
    GameObject& manager = scene.CreateObject("RateMng");
    manager.AddComponent<RateManager>();

    // The window object has no group of its own, so that hiding it at start leaves its parts to
    // their own groups.
    GameObject& window = scene.CreateObject("RatingWindow");
    auto& popup = window.AddComponent<PopupWindow>();
    auto& rating = window.AddComponent<RatingWindow>();
    rating.RateMng = &manager;
    rating.RateReqData = scene.Find("RateReqData");

    const PopupParts parts = BuildPopupFrame(scene, "Rating", popup, LAYOUT);
    Caption(scene, "RatingText", &parts.contents, {}, {580.0F, 220.0F}, 28.0F, MENU_INK,
            "いつもご利用ありがとうございます。\nよろしければストアで\nこのアプリを評価してください。",
            "Thank you for practising with us.\nIf you like the app,\nplease rate it in the store.");

    platform::Button& later =
        CaptionButton(scene, "RatingLaterButton", &parts.buttons, {-BUTTON_X, 0.0F, 0.0F}, BUTTON_SIZE,
                      MENU_BUTTON, MENU_INK, 30.0F, "あとで", "Later");
    later.onClick.AddListener([&popup] { popup.CloseWindow(); });
    platform::Button& rate =
        CaptionButton(scene, "RatingRateButton", &parts.buttons, {BUTTON_X, 0.0F, 0.0F}, BUTTON_SIZE,
                      MENU_ACCENT, MENU_LIGHT_INK, 30.0F, "評価する", "Rate");
    rate.onClick.AddListener([&rating] { rating.OnClickCloseButton(); });
    return window;
}

} // namespace app
