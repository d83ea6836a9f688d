#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform
class Timer;

/// Turns the clock's labels to a warning colour in the last minute of a test's time limit, and back
/// when a new limit is set: on the Timer's object, beside it. Writes the labels only when the colour
/// changes.
class TimerWarning : public platform::Component {
public:
    /// The clock's labels (minutes, colon, seconds), each with a text label.
    std::vector<platform::GameObject*> Labels;
    platform::Color NormalColor{1.0F, 1.0F, 1.0F, 1.0F};
    platform::Color WarningColor{1.0F, 0.25F, 0.2F, 1.0F};
    /// Milliseconds left from which the clock warns.
    float WARNING_MS = 60000.0F;

    void Start() override;
    void Update() override;
    bool AtRest() const override;

    bool warning() const { return _warning; }

private:
    void Show(bool warning);

    Timer* _timer = nullptr;
    std::vector<platform::Text*> _labels;
    bool _warning = false;
};
