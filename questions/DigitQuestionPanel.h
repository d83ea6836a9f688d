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
    /// Cell widths in world units, so that a question reads as two numbers and two signs: a digit's
    /// cell, the extra of one with a group comma before its digit, and a sign's (the operator and "＝"),
    /// wide enough to stand apart from the numbers. 0 leaves the cells as wide as the scene made them.
    float DigitWidth = 0.0F;
    float CommaWidth = 0.0F;
    float SignWidth = 0.0F;

    void SetMulQuestion(int val1, int val2) { SetQuestion(val1, val2, "×"); }
    void SetDivQuestion(int val1, int val2) { SetQuestion(val1, val2, "÷"); }
    void InitMulQuestion(int /*val1*/, int /*val2*/) {}

private:
    void SetQuestion(int val1, int val2, const char* op);
    /// Activates the cell and writes into its label; a cell past the scene's array is left out. A
    /// sign is centred in its cell, a digit right-aligned so that its comma stands to its left.
    void Write(int cell, const char* text, bool sign);
    /// Writes the number's digits from its ones place into the cells from `firstCell` leftward.
    void WriteNumber(int firstCell, int value, int digits);
};
