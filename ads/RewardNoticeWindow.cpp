/*
 * Runs offer, advert and result as one cycle. OnClickShowReward requests the advert and either
 * shows a result at once or hides the dialogs and sets isWaitingRewarded. While that flag is set,
 * Update polls GetRewardAdState until the answer is no longer OPENING, then shows the result.
 */
#include "ads/RewardNoticeWindow.h"

#include "ads/AdmobMng.h"
#include "ads/RewardData.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "ui/Misc.h"
#include "ui/PopupWindow.h"

#include <array>

namespace {

using AdmobControl::REWARD_AD_ERROR;

AdmobControl::AdmobMng* AdvertsOf(platform::GameObject* holder) {
    return platform::ComponentOf<AdmobControl::AdmobMng>(holder);
}

} // namespace

void RewardNoticeWindow::Start() {
    ShowOnly(RewardDialog);
}

void RewardNoticeWindow::Update() {
    if (!isWaitingRewarded) {
        return;
    }
    AdmobControl::AdmobMng* adverts = AdvertsOf(AdmobMng);
    // Without the manager no outcome can ever come: report the failure rather than wait for good.
    const REWARD_AD_ERROR state =
        adverts != nullptr ? adverts->GetRewardAdState() : REWARD_AD_ERROR::REWARD_AD_ERROR_NOTSUPPORTTED;
    if (state == REWARD_AD_ERROR::REWARD_AD_ERROR_OPENING) {
        return;
    }
    // Cleared before the result is handled, so each showing is settled once; GetRewardAdState
    // reports OK a single time, and polling again would replace the success with another code.
    isWaitingRewarded = false;
    if (state == REWARD_AD_ERROR::REWARD_AD_ERROR_OK) {
        ShowOnly(RewardedDialog);
        UnlockContents();
    } else {
        ShowOnly(RewardedErrorDialog);
    }
}

void RewardNoticeWindow::OpenWindow() {
    // The previous run may have left a result dialog showing, or none at all.
    ShowOnly(RewardDialog);
    if (auto* popup = gameObject().GetComponent<PopupWindow>()) {
        popup->OpenWindow();
    }
}

void RewardNoticeWindow::OnClickShowReward() {
    platform::Log("OnClickShowReward");
    AdmobControl::AdmobMng* adverts = AdvertsOf(AdmobMng);
    const REWARD_AD_ERROR result =
        adverts != nullptr ? adverts->ShowRewardAd() : REWARD_AD_ERROR::REWARD_AD_ERROR_NOTSUPPORTTED;
    if (result == REWARD_AD_ERROR::REWARD_AD_ERROR_NOFILL) {
        ShowOnly(RewardedNoFillDialog);
        UnlockContents();
    } else if (result != REWARD_AD_ERROR::REWARD_AD_ERROR_OK) {
        ShowOnly(RewardedErrorDialog);
    } else {
        // OK here means only that the advert is being shown, so the unlock waits for Update to see
        // the reward earned.
        ShowOnly(nullptr);
        isWaitingRewarded = true;
    }
}

void RewardNoticeWindow::ShowOnly(platform::GameObject* shown) {
    const std::array<platform::GameObject*, 4> dialogs = {RewardedNoFillDialog, RewardDialog,
                                                          RewardedErrorDialog, RewardedDialog};
    for (platform::GameObject* dialog : dialogs) {
        // Tested before the comparison, so a null `shown` matches no dialog and all of them are
        // hidden.
        if (dialog == nullptr) {
            continue;
        }
        if (dialog == shown) {
            Misc::SetObjectEnable(*dialog);
        } else {
            Misc::SetObjectDisable(*dialog);
        }
    }
}

void RewardNoticeWindow::UnlockContents() {
    if (RewardData == nullptr) {
        return;
    }
    // The leading :: is needed because the member RewardData hides the class of that name.
    if (auto* quota = RewardData->GetComponent<::RewardData>()) {
        quota->SetContentsRewardUnlock();
    }
}
