#pragma once

#include "platform/Key.h"

#include <SDL.h>
#include <optional>

namespace desktop {

/// The app's key for an SDL key press: the digits of the main row and of the number pad, Backspace,
/// Delete, Escape, Return or the pad's Enter, Space and the left and right arrows. Nothing for any
/// other key, or while Ctrl, Alt or the system key is held (the window's and the system's
/// shortcuts).
std::optional<platform::Key> KeyOf(const SDL_Keysym& key);

} // namespace desktop
