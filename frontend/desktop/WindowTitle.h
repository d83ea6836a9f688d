#pragma once

#include "platform/Services.h"

#include <string_view>

namespace desktop {

/// The window's title: the app's name in the language its texts are shown in.
constexpr std::string_view WindowTitle(platform::SystemLanguage language) {
    return language == platform::SystemLanguage::Japanese ? "そろばん" : "Soroban";
}

} // namespace desktop
