#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}

/// The rating pop-up (a PopupWindow on the same object). Its button marks the request as answered
/// and hands over to the review flow, which closes the pop-up when it has ended.
class RatingWindow : public platform::Component {
public:
    /// Holds the RateManager.
    platform::GameObject* RateMng = nullptr;
    /// Holds the RateReqData.
    platform::GameObject* RateReqData = nullptr;

    void OnClickCloseButton();
    /// Closes the pop-up.
    void DisableWindow();
};
