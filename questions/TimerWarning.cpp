/*
 * Compares the time left on the Timer of the same object with the threshold and recolours the
 * labels when the result flips.
 */
#include "questions/TimerWarning.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "questions/Timer.h"

void TimerWarning::Start() {
    _timer = gameObject().GetComponent<Timer>();
    for (platform::GameObject* object : Labels) {
        if (auto* label = platform::ComponentOf<platform::Text>(object)) {
            _labels.push_back(label);
        }
    }
    // Update writes only on a change and _warning starts false, so the first colour has to be set
    // here.
    Show(false);
}

void TimerWarning::Update() {
    if (_timer == nullptr) {
        return;
    }
    const bool warning = _timer->GetDownTimerRemaining() <= WARNING_MS;
    if (warning != _warning) {
        Show(warning);
    }
}

bool TimerWarning::AtRest() const {
    // Mirrors Update's test, so a newly set limit ends the rest until the labels are recoloured.
    return _timer == nullptr || (_timer->GetDownTimerRemaining() <= WARNING_MS) == _warning;
}

void TimerWarning::Show(bool warning) {
    _warning = warning;
    for (platform::Text* label : _labels) {
        label->SetColor(warning ? WarningColor : NormalColor);
    }
}
