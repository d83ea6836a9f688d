#include "questions/InputAnswerPanel.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

#include <cmath>
#include <limits>

void InputAnswerPanel::SetMaxDigit(int digit) {
    // Beyond nine digits the limit would leave the int range; the typed value itself stays within it.
    const double power = std::pow(10.0, digit < 0 ? 0 : digit);
    _MaxValue = power > static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(power);
}

void InputAnswerPanel::OnClickButton(int num) {
    if (num >= 0 && num <= 9) {
        // In 64 bits, so that a ten-digit limit cannot wrap. While the limit is a power of ten this
        // refuses exactly the values that already have the limit's number of digits.
        if (static_cast<long long>(_Value) * 10 + num >= _MaxValue) {
            return;
        }
        _Value = _Value * 10 + num;
    } else if (num == DELETE_BUTTON) {
        _Value /= 10;
    } else if (num == CLEAR_BUTTON) {
        _Value = 0;
    }
}

void InputAnswerPanel::SetButtonsInteractable(bool interactable) {
    for (platform::GameObject* object : InputButtons) {
        if (auto* button = platform::ComponentOf<platform::Button>(object)) {
            button->interactable = interactable;
        }
    }
}
