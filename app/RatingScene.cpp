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
using platform::Sprite;

constexpr platform::Vector2 SCREEN{720.0F, 1280.0F};
constexpr float CONTENT_Y = 110.0F;
constexpr platform::Vector2 CONTENT_SIZE{620.0F, 260.0F};
constexpr float SEPARATOR_Y = -40.0F;
constexpr float BUTTONS_Y = -120.0F;
constexpr platform::Vector2 BUTTONS_SIZE{620.0F, 120.0F};
constexpr platform::Vector2 BUTTON_SIZE{280.0F, 72.0F};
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

    GameObject& background = Panel(scene, "RatingBackGround", &window, {}, SCREEN);
    Decoration(scene, "RatingDim", &background, {}, SCREEN, Sprite::Rect, DIM_BACKGROUND);
    Decoration(scene, "RatingFrame", &background, {0.0F, 40.0F, 0.0F}, {660.0F, 460.0F}, Sprite::RoundedRect,
               MENU_EDGE);
    Decoration(scene, "RatingPaper", &background, {0.0F, 40.0F, 0.0F}, {648.0F, 448.0F}, Sprite::RoundedRect,
               MENU_PAPER);

    GameObject& contents =
        Panel(scene, "RatingContents", &window, {0.0F, CONTENT_Y, 0.0F}, CONTENT_SIZE, /*blocking=*/false);
    Caption(scene, "RatingText", &contents, {}, {580.0F, 220.0F}, 28.0F, MENU_INK,
            "いつもご利用ありがとうございます。\nよろしければストアで\nこのアプリを評価してください。",
            "Thank you for practising with us.\nIf you like the app,\nplease rate it in the store.");

    GameObject& separator = Decoration(scene, "RatingSeperator", &window, {0.0F, SEPARATOR_Y, 0.0F},
                                       {580.0F, 4.0F}, Sprite::Rect, MENU_EDGE);
    GameObject& buttons =
        Panel(scene, "RatingButtons", &window, {0.0F, BUTTONS_Y, 0.0F}, BUTTONS_SIZE, /*blocking=*/false);
    platform::Button& later = CaptionButton(scene, "RatingLaterButton", &buttons, {-BUTTON_X, 0.0F, 0.0F},
                                            BUTTON_SIZE, MENU_BUTTON, MENU_INK, 30.0F, "あとで", "Later");
    later.onClick.AddListener([&popup] { popup.CloseWindow(); });
    platform::Button& rate =
        CaptionButton(scene, "RatingRateButton", &buttons, {BUTTON_X, 0.0F, 0.0F}, BUTTON_SIZE, MENU_ACCENT,
                      MENU_LIGHT_INK, 30.0F, "評価する", "Rate");
    rate.onClick.AddListener([&rating] { rating.OnClickCloseButton(); });

    popup.BackGround = &background;
    popup.Seperator = &separator;
    popup.Contents = {&contents};
    popup.ButtonContent = &buttons;
    return window;
}

} // namespace app
