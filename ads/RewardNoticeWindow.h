#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}

/// The pop-up that a setting window opens when the daily quota is used up: offers the rewarded
/// advert, shows it, waits for its outcome and shows one of three result dialogs. The four dialogs
/// are parts of the one pop-up, whose PopupWindow sits on the same object; closing it is the
/// scene's controls' business.
class RewardNoticeWindow : public platform::Component {
public:
    platform::GameObject* AdmobMng = nullptr;
    platform::GameObject* RewardData = nullptr;
    /// No advert was to be had; the quota is lifted anyway.
    platform::GameObject* RewardedNoFillDialog = nullptr;
    /// The advert failed, or was closed before it earned the reward.
    platform::GameObject* RewardedErrorDialog = nullptr;
    /// The offer; its button is bound to OnClickShowReward.
    platform::GameObject* RewardDialog = nullptr;
    /// The reward was earned.
    platform::GameObject* RewardedDialog = nullptr;

    void Start() override;
    /// Polls the advert's outcome while one is on screen.
    void Update() override;
    bool AtRest() const override { return !isWaitingRewarded; }

    /// Starts again from the offer and opens the pop-up.
    void OpenWindow();
    void OnClickShowReward();

    bool IsWaitingRewarded() const { return isWaitingRewarded; }

private:
    /// Shows `shown` and hides the other three dialogs; null hides all four.
    void ShowOnly(platform::GameObject* shown);
    void UnlockContents();

    bool isWaitingRewarded = false;
};
