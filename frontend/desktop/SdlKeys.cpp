/*
 * Translates SDL key presses into the app's keys, by the symbol the keyboard layout gives rather
 * than by the key's position.
 */
#include "frontend/desktop/SdlKeys.h"

namespace desktop {

std::optional<platform::Key> KeyOf(const SDL_Keysym& key) {
    using platform::Key;
    // Shift and the lock keys are not in the mask, so a press with them still counts.
    if ((key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return std::nullopt;
    }
    // These symbols run in order, so the difference is the digit: SDLK_7 - SDLK_0 is 7.
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) {
        return platform::DigitKey(key.sym - SDLK_0);
    }
    // The pad's keys do not run in order: 1 to 9 do, 0 comes after them.
    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) {
        return platform::DigitKey(key.sym - SDLK_KP_1 + 1);
    }
    switch (key.sym) {
    case SDLK_KP_0:
        return Key::Digit0;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    default:
        return std::nullopt;
    }
}

} // namespace desktop
