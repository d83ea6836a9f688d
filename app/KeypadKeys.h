#pragma once

#include "questions/InputAnswerPanel.h"

namespace app {

/// One key of a number keypad: the value it gives the panel (a digit, or the panel's clear or delete
/// code) and its captions.
struct KeypadKey {
    int value;
    const char* japanese;
    const char* english;
};

inline constexpr int KEYPAD_ROWS = 4;
inline constexpr int KEYPAD_COLUMNS = 3;

/// Every keypad's keys, top row first, laid out as a calculator's: 7 8 9 at the
/// top, clear, 0 and delete at the bottom. A key's name ends in its index, row × 3 + column.
inline constexpr KeypadKey KEYPAD_KEYS[KEYPAD_ROWS][KEYPAD_COLUMNS] = {
    {{7, "7", "7"}, {8, "8", "8"}, {9, "9", "9"}},
    {{4, "4", "4"}, {5, "5", "5"}, {6, "6", "6"}},
    {{1, "1", "1"}, {2, "2", "2"}, {3, "3", "3"}},
    {{InputAnswerPanel::CLEAR_BUTTON, "クリア", "Clear"},
     {0, "0", "0"},
     {InputAnswerPanel::DELETE_BUTTON, "1字消す", "Delete"}},
};

} // namespace app
