/*
 * Records the user's answer before the review flow starts, so it stands however the flow ends.
 */
#include "ads/RatingWindow.h"

#include "ads/RateManager.h"
#include "ads/RateReqData.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "ui/PopupWindow.h"

void RatingWindow::OnClickCloseButton() {
    if (auto* record = platform::ComponentOf<::RateReqData>(RateReqData)) {
        record->SetRated();
    }
    auto* manager = platform::ComponentOf<RateManager>(RateMng);
    if (manager == nullptr) {
        return;
    }
    // Registered before StartRate, because the flow can end within that call and the pop-up would
    // then stay open.
    manager->AddViewedCb([this] { DisableWindow(); });
    manager->StartRate();
}

void RatingWindow::DisableWindow() {
    if (auto* popup = gameObject().GetComponent<PopupWindow>()) {
        popup->CloseWindow();
    }
}
