/*
 * Saves the user's answer before the review flow starts, so it is kept however the flow ends.
 */
#include "ads/RatingWindow.h"

#include "ads/RateManager.h"
#include "ads/RateReqData.h"
#include "platform/GameObject.h"
#include "ui/PopupWindow.h"

void RatingWindow::OnClickCloseButton() {
    if (auto* record = RateReqData != nullptr ? RateReqData->GetComponent<::RateReqData>() : nullptr) {
        record->SetRated();
    }
    auto* manager = RateMng != nullptr ? RateMng->GetComponent<RateManager>() : nullptr;
    if (manager == nullptr) {
        return;
    }
    // Registered before StartRate because the flow can end at once, and a later listener would
    // miss that event.
    manager->AddViewedCb([this] { DisableWindow(); });
    manager->StartRate();
}

void RatingWindow::DisableWindow() {
    if (auto* popup = gameObject().GetComponent<PopupWindow>()) {
        popup->CloseWindow();
    }
}
