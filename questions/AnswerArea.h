#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"

#include <limits>
#include <string>

namespace platform {
class GameObject;
}

/// The answer display and submit target of every test run: shows the abacus value or the typed
/// value in the "#,0" format each frame, and a press submits it. Input is blocked from creation until
/// a run calls ResetTimeout, and again from SetTimeout; presses are also ignored while the abacus
/// clears.
class AnswerArea : public platform::Component, public platform::IPointerDownHandler {
public:
    using OnClickAnswerButtonEvent = platform::Event<int>;

    /// Carries the Soroban whose value is read.
    platform::GameObject* Soroban = nullptr;
    /// Carries the display's label.
    platform::GameObject* AnswerText = nullptr;
    /// Carries the InputAnswerPanel read when the answer is typed.
    platform::GameObject* InputAnswerPanel = nullptr;

    /// The label in English once the time has run out (TimeUpText gives both languages).
    static constexpr const char* TIME_UP_TEXT = "Time is up!";

    void Update() override;
    bool AtRest() const override { return _isTimeout || CurrentValue() == _shownValue; }
    /// A press hands the answer in.
    void OnPointerDown(const platform::PointerEventData& data) override;
    /// Hands the shown value in, as a press on the area does: raises the event with it, unless input
    /// is blocked or the abacus clears. The keypad's enter key comes here too.
    void HandIn();

    /// True: the answer is the abacus value; false: the keypad's.
    void SetAutoInput(bool enable) { _isSorobanInput = enable; }
    /// The label shows 0.
    void ResetVal();
    /// Blocks input and shows "Time is up!" (「時間切れ」 in Japanese).
    void SetTimeout();
    /// Takes input again, with an empty label until the next frame.
    void ResetTimeout();

    bool isTimeout() const { return _isTimeout; }
    bool isSorobanInput() const { return _isSorobanInput; }
    platform::EventSink<int> onClickAnswerButtonEvent() {
        return platform::EventSink{_onClickAnswerButtonEvent};
    }

private:
    /// The value a press would submit now.
    int CurrentValue() const;
    void SetLabel(const std::string& text);

    bool _isTimeout = true;
    bool _isSorobanInput = true;
    OnClickAnswerButtonEvent _onClickAnswerButtonEvent;
    /// The value the label shows, or NOTHING_SHOWN when it shows none.
    int _shownValue = NOTHING_SHOWN;
    static constexpr int NOTHING_SHOWN = std::numeric_limits<int>::min();
};
