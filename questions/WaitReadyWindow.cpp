/*
 * Counts down by DeltaTime once StartWaitReady has armed it, rewriting the digit and the image's
 * fill, until the time falls below zero or StopWaitReady disarms it.
 */
#include "questions/WaitReadyWindow.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "questions/TruncateToInt.h"
#include "ui/Misc.h"

#include <string>

void WaitReadyWindow::StartWaitReady() {
    Misc::SetObjectEnable(gameObject());
    _isStartWaiting = true;
    _waittime = COUNT_TIME;
}

void WaitReadyWindow::StopWaitReady() {
    _isStartWaiting = false;
    Misc::SetObjectDisable(gameObject());
}

void WaitReadyWindow::Update() {
    if (!_isStartWaiting) {
        return;
    }
    _waittime -= DeltaTime();
    // With 2.4 s left n is 2, so the label reads 3 and the fill is 2 - 2.4 + 1 = 0.6; it grows
    // towards 1 within each second.
    const int n = TruncateToInt(_waittime);
    if (auto* label = platform::ComponentOf<platform::Text>(CountDownText)) {
        // Widened: a count-down set beyond the int range saturates n at its largest value.
        label->SetText(std::to_string(static_cast<long long>(n) + 1));
    }
    if (auto* image = platform::ComponentOf<platform::Image>(CountDownImage)) {
        image->SetFillAmount(static_cast<float>(n) - _waittime + 1.0F);
    }
    if (_waittime < 0.0F) {
        // Cleared before the event, so handlers already see isStartWaiting() as false.
        _isStartWaiting = false;
        _onFinishWaitReadyEvent.Invoke();
        Misc::SetObjectDisable(gameObject());
    }
}
