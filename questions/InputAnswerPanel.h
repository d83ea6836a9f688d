#pragma once

#include "platform/Component.h"

#include <vector>

namespace platform {
class GameObject;
}

/// The keypad of the multiplication and division tests. It shows nothing itself: the answer area
/// displays the value typed so far.
class InputAnswerPanel : public platform::Component {
public:
    /// Passed by the delete and the clear button.
    static constexpr int DELETE_BUTTON = -2;
    static constexpr int CLEAR_BUTTON = -1;

    /// The keypad's buttons, each carrying a platform::Button.
    std::vector<platform::GameObject*> InputButtons;

    void Start() override { _Value = 0; }

    /// At most `digit` digits can be typed (0..9).
    void SetMaxDigit(int digit);
    int GetValue() const { return _Value; }
    void Reset() { _Value = 0; }
    void SetEnable() { SetButtonsInteractable(true); }
    void SetDisable() { SetButtonsInteractable(false); }
    /// A digit 0..9 appends it unless the digit limit is reached; DELETE_BUTTON drops the last digit;
    /// CLEAR_BUTTON returns to 0; anything else is ignored.
    void OnClickButton(int num);

    int maxValue() const { return _MaxValue; }

private:
    void SetButtonsInteractable(bool interactable);

    // The keypad's two fields keep the names they were given, reserved spelling and all.
    int _Value = 0; // NOLINT(bugprone-reserved-identifier)
    /// 10 to the power of the digit limit.
    int _MaxValue = 1; // NOLINT(bugprone-reserved-identifier)
};
