#pragma once

#include <cstdint>

namespace platform {

/// The keys the app answers to. Front ends turn their own key codes into these and leave every other
/// key out, so that the scene never sees a key it has no use for.
enum class Key : std::uint8_t {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Backspace,
    Delete,
    Escape,
    Enter,
    Space,
    Left,
    Right,
};

/// The digit a digit key types (0-9), or -1 for any other key.
constexpr int DigitOf(Key key) {
    const auto index = static_cast<int>(key);
    return index <= static_cast<int>(Key::Digit9) ? index : -1;
}

/// The key that types `digit` (0-9).
constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

} // namespace platform
