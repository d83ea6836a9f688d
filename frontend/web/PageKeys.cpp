/*
 * Turns a browser key name into the app's key: shortcuts are refused first, then digits are
 * computed, then a short table is searched.
 */
#include "frontend/web/PageKeys.h"

#include <array>
#include <utility>

namespace web {

std::optional<platform::Key> KeyOfName(std::string_view name, bool shortcutHeld) {
    using platform::Key;
    if (shortcutHeld) {
        return std::nullopt;
    }
    // The length is tested first, so an empty name never reaches name[0] and "F1" is no digit; "7"
    // gives DigitKey(7).
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return platform::DigitKey(name[0] - '0');
    }
    static constexpr std::array<std::pair<std::string_view, Key>, 7> NAMED{{
        {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},
        {"Escape", Key::Escape},
        {"Enter", Key::Enter},
        {" ", Key::Space},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
    }};
    for (const auto& [keyName, key] : NAMED) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace web
