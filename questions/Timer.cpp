/*
 * Runs two independent clocks, a count-up in seconds and a count-down in milliseconds, which
 * advance by the frame's DeltaTime and share one pair of labels. Both turn their time into 10 ms
 * ticks before it is written. Start has to find the labels before a time can show; until then the
 * writes are skipped.
 */
#include "questions/Timer.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "questions/TruncateToInt.h"
#include "ui/Misc.h"

#include <cstdio>

namespace {

/// At least two digits after the sign, "D2" style: 9 reads 09 and -5 reads -05. The buffer keeps the
/// label's string within its small-string storage.
void WriteD2(platform::Text* label, int value) {
    if (label == nullptr) {
        return;
    }
    char text[16];
    // Widened so that the magnitude of the smallest int fits.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", magnitude);
    label->SetText(text);
}

platform::Text* LabelOf(platform::GameObject* object) {
    return platform::ComponentOf<platform::Text>(object);
}

} // namespace

void Timer::Start() {
    _minText = LabelOf(MinText);
    _secText = LabelOf(SecText);
}

void Timer::Update() {
    if (_isTimerStarted) {
        _timetmp += DeltaTime();
        // Recomputed from the summed seconds instead of added up per frame, so truncation does not
        // accumulate: 1.239 s gives 123 ticks.
        _time10ms = TruncateToInt(_timetmp * 100.0F);
        // 6000 s is 100 minutes, which two digits cannot hold, so the count-up stops with both
        // labels at 99.
        if (_timetmp > 6000.0F) {
            if (_minText != nullptr) {
                _minText->SetText("99");
            }
            if (_secText != nullptr) {
                _secText->SetText("99");
            }
            _isTimerStarted = false;
        } else {
            ShowTicks(_time10ms);
        }
    }
    if (_isCountdownTimerStarted) {
        const float elapsedMs = DeltaTime() * 1000.0F;
        if (_restDownTimeMs < elapsedMs) {
            _restDownTimeMs = 0.0F;
            // Cleared before the event, so that a handler can set and start a new count-down; the
            // labels below then show its time.
            _isCountdownTimerStarted = false;
            _onTimeoutEvent.Invoke();
        } else {
            _restDownTimeMs -= elapsedMs;
        }
        ShowMilliseconds(_restDownTimeMs);
    }
}

void Timer::SetCountDownTimer(float timemssec) {
    _restDownTimeMs = timemssec;
    ShowMilliseconds(_restDownTimeMs);
    _timetmp = 0.0F;
}

void Timer::StartTimer() {
    _isTimerStarted = true;
    _timetmp = 0.0F;
    _time10ms = 0;
}

void Timer::ShowTicks(int ticks) {
    WriteD2(_minText, Misc::GetMinitFrom10msTime(ticks));
    WriteD2(_secText, Misc::GetSecFrom10msTime(ticks));
}

void Timer::ShowMilliseconds(float milliseconds) {
    ShowTicks(TruncateToInt(milliseconds / 10.0F));
}
