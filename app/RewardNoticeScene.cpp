/*
 * Builds a window whose four dialogs lie over one another in the same contents panel: the offer,
 * the thanks, the notice that there was no advert, and the error. They are handed to
 * RewardNoticeWindow, which also receives the press on the watch button; nothing here chooses the
 * dialog to show. The close button goes straight to the PopupWindow instead.
 */
#include "app/RewardNoticeScene.h"

#include "ads/RewardNoticeWindow.h"
#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/PopupWindow.h"

#include <string>
#include <utility>

namespace app {
namespace {

using platform::GameObject;

constexpr platform::Vector2 CONTENT_SIZE{620.0F, 360.0F};
// The paper spans -234 to 314. The contents take -60 to 300 and the button row -220 to -80, with
// the separator at -70 in the gap between them.
constexpr PopupLayout LAYOUT{548.0F, 120.0F, CONTENT_SIZE, -70.0F, -150.0F, {620.0F, 140.0F}};
constexpr platform::Vector2 BUTTON_SIZE{280.0F, 72.0F};

// The dialogs fill the same area, so a rectangle that took touches would let a later dialog cover
// the offer's button. The text spans -60 to 140, above that button's top edge at -89.
GameObject& Dialog(platform::Scene& scene, const std::string& name, GameObject& contents,
                   std::string japanese, std::string english) {
    GameObject& dialog = Panel(scene, name, &contents, {}, CONTENT_SIZE, /*blocking=*/false);
    Caption(scene, name + "Text", &dialog, {0.0F, 40.0F, 0.0F}, {580.0F, 200.0F}, 28.0F, MENU_INK,
            std::move(japanese), std::move(english));
    return dialog;
}

} // namespace

platform::GameObject& BuildRewardNotice(platform::Scene& scene) {
    // The window object has no group of its own, so that hiding it at start leaves its parts to
    // their own groups.
    GameObject& window = scene.CreateObject("RewardNoticeWindow");
    auto& popup = window.AddComponent<PopupWindow>();
    auto& notice = window.AddComponent<RewardNoticeWindow>();
    notice.AdmobMng = scene.Find("AdmobMng");
    notice.RewardData = scene.Find("RewardData");

    const PopupParts parts = BuildPopupFrame(scene, "RewardNotice", popup, LAYOUT);
    GameObject& contents = parts.contents;
    GameObject& offer = Dialog(
        scene, "RewardDialog", contents,
        "本日の受験回数（3回）を使い切りました。\n9級と10級はいつでも受験できます。\n制限は夜0時に解除されます。\n"
        "広告を最後まで見ると、\n24時間制限なく受験できます。",
        "You have taken today's 3 tests.\nGrades 9 and 10 stay free,\nand the limit ends at midnight.\n"
        "Watch an advert to the end\nto take tests freely for 24 hours.");
    platform::Button& watch =
        CaptionButton(scene, "RewardShowButton", &offer, {0.0F, -125.0F, 0.0F}, BUTTON_SIZE, MENU_ACCENT,
                      MENU_LIGHT_INK, 30.0F, "広告を見る", "Watch advert");
    // The listener holds the component by reference, so the component must live for as long as the
    // button can be pressed.
    watch.onClick.AddListener([&notice] { notice.OnClickShowReward(); });
    GameObject& rewarded =
        Dialog(scene, "RewardedDialog", contents, "ありがとうございます！\n24時間制限なく受験できます。",
               "Thank you!\nTests are free for 24 hours.");
    GameObject& noFill = Dialog(scene, "RewardedNoFillDialog", contents,
                                "いま表示できる広告がありません。\n24時間制限なく受験できます。",
                                "No advert is available just now.\nTests are free for 24 hours.");
    GameObject& error = Dialog(scene, "RewardedErrorDialog", contents,
                               "広告を最後まで表示できませんでした。\nもう一度お試しください。",
                               "The advert did not play to the end.\nPlease try again.");
    // The dialogs are made after the component that uses them, so its pointers can be filled in
    // only at this point.
    notice.RewardDialog = &offer;
    notice.RewardedDialog = &rewarded;
    notice.RewardedNoFillDialog = &noFill;
    notice.RewardedErrorDialog = &error;

    platform::Button& close = CaptionButton(scene, "RewardNoticeCloseButton", &parts.buttons, {}, BUTTON_SIZE,
                                            MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "閉じる", "Close");
    close.onClick.AddListener([&popup] { popup.CloseWindow(); });
    return window;
}

} // namespace app
