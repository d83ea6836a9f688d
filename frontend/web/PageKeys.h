#pragma once

#include "platform/Key.h"

#include <optional>
#include <string_view>

namespace web {

/// The app's key for a page's key press, by the key's name as the browser gives it in a keyboard
/// event's `key` ("7", "Backspace", "Delete", "Escape", "Enter", " ", "ArrowLeft", "ArrowRight"; the
/// number pad's digits name their digit). Nothing for any other key, or while Ctrl, Alt or Meta is
/// held (the browser's and the system's shortcuts).
std::optional<platform::Key> KeyOfName(std::string_view name, bool shortcutHeld);

} // namespace web
