#pragma once

#include "platform/Color.h"
#include "ui/Palette.h"

namespace app {

/// The app's colours: the shared palette's, and the roles the scene gives them. The dark wood of the
/// abacus frame inks the menus, edges the pop-ups and faces the main buttons, with light ink on it; a
/// dim veil covers what lies behind a pop-up.
using palette::DARK_WOOD;
using palette::LIGHT_INK;
using palette::STAR_EMPTY;
using palette::STAR_FULL;

/// The menus: paper panels with dark wood ink.
inline constexpr platform::Color32 MENU_PAPER{250, 245, 232, 255};
inline constexpr platform::Color32 MENU_EDGE = DARK_WOOD;
inline constexpr platform::Color32 MENU_INK = DARK_WOOD;
inline constexpr platform::Color32 MENU_LIGHT_INK = LIGHT_INK;
inline constexpr platform::Color32 MENU_BUTTON = palette::PALE_WOOD;
inline constexpr platform::Color32 MENU_BUTTON_SELECTED = DARK_WOOD;
inline constexpr platform::Color32 MENU_ACCENT{178, 34, 34, 255};
inline constexpr platform::Color32 MENU_WARNING = MENU_ACCENT;
inline constexpr platform::Color32 DIM_BACKGROUND{0, 0, 0, 150};
/// The box a typed answer shows in, on the tests' and the practice drills' keypads alike.
inline constexpr platform::Color32 ANSWER_BOX_COLOR{246, 240, 226, 255};

} // namespace app
