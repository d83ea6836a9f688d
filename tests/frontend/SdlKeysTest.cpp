/*
 * Checks the translation of SDL key presses into the app's keys with one table of presses and
 * expected results, where nullopt stands for a press the app does not take.
 */
#include "frontend/desktop/SdlKeys.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::Key;

// The other fields stay zero, so a case rests on key code and modifiers alone.
SDL_Keysym Sym(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Keysym key{};
    key.sym = code;
    key.mod = mod;
    return key;
}

TEST(SdlKeys, BothRowsOfDigitsAndTheKeysTheAppUsesMapAndShortcutsAndOtherKeysDoNot) {
    struct Case {
        SDL_Keysym key;
        std::optional<Key> expected;
    };
    // The keypad's 0 has its own case because SDL numbers it after the keypad's 9, not before 1.
    // Shift leaves a digit as it is, while Ctrl or Alt turns a mapped key into none.
    const Case cases[] = {
        {Sym(SDLK_0), Key::Digit0},
        {Sym(SDLK_9), Key::Digit9},
        {Sym(SDLK_KP_0), Key::Digit0},
        {Sym(SDLK_KP_1), Key::Digit1},
        {Sym(SDLK_KP_9), Key::Digit9},
        {Sym(SDLK_BACKSPACE), Key::Backspace},
        {Sym(SDLK_DELETE), Key::Delete},
        {Sym(SDLK_ESCAPE), Key::Escape},
        {Sym(SDLK_RETURN), Key::Enter},
        {Sym(SDLK_KP_ENTER), Key::Enter},
        {Sym(SDLK_SPACE), Key::Space},
        {Sym(SDLK_LEFT), Key::Left},
        {Sym(SDLK_RIGHT), Key::Right},
        {Sym(SDLK_3, KMOD_LSHIFT), Key::Digit3},
        {Sym(SDLK_UP), std::nullopt},
        {Sym(SDLK_a), std::nullopt},
        {Sym(SDLK_KP_PERIOD), std::nullopt},
        {Sym(SDLK_1, KMOD_LCTRL), std::nullopt},
        {Sym(SDLK_RETURN, KMOD_RALT), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::KeyOf(c.key), c.expected) << SDL_GetKeyName(c.key.sym) << " mod " << c.key.mod;
    }
}

} // namespace
