#pragma once

#include "platform/Component.h"

#include <vector>

namespace platform {
class GameObject;
}

/// Shows a multiplication or division question one character per cell, so that every digit sits in
/// its own box. Cell 0 is the rightmost: "＝", then the second number from its ones digit, the
/// operator, and the first number from its ones digit. Unused cells are deactivated, and the panel
/// fits itself to the cells in use at once.
class DigitQuestionPanel : public platform::Component {
public:
    /// The cells, each carrying a text label; cell 0 is the rightmost.
    std::vector<platform::GameObject*> Digittext;

    void SetMulQuestion(int val1, int val2) { SetQuestion(val1, val2, "×"); }
    void SetDivQuestion(int val1, int val2) { SetQuestion(val1, val2, "÷"); }
    void InitMulQuestion(int /*val1*/, int /*val2*/) {}

private:
    void SetQuestion(int val1, int val2, const char* op);
    /// Activates the cell and writes into its label; a cell past the scene's array is left out.
    void Write(int cell, const char* text);
    /// Writes the number's digits from its ones place into the cells from `firstCell` leftward.
    void WriteNumber(int firstCell, int value, int digits);
};
