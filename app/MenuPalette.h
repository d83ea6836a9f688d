#pragma once

#include "platform/Color.h"

namespace app {

/// The app's colours. The dark wood of the abacus frame inks the menus, edges the pop-ups and faces
/// the main buttons, with light ink on it; a dim veil covers what lies behind a pop-up.
inline constexpr platform::Color32 DARK_WOOD{58, 34, 18, 255};
inline constexpr platform::Color32 LIGHT_INK{242, 234, 216, 255};

/// The menus: paper panels with dark wood ink.
inline constexpr platform::Color32 MENU_PAPER{250, 245, 232, 255};
inline constexpr platform::Color32 MENU_EDGE = DARK_WOOD;
inline constexpr platform::Color32 MENU_INK = DARK_WOOD;
inline constexpr platform::Color32 MENU_LIGHT_INK = LIGHT_INK;
inline constexpr platform::Color32 MENU_BUTTON{226, 210, 180, 255};
inline constexpr platform::Color32 MENU_BUTTON_SELECTED = DARK_WOOD;
inline constexpr platform::Color32 MENU_ACCENT{178, 34, 34, 255};
inline constexpr platform::Color32 MENU_WARNING{178, 34, 34, 255};
inline constexpr platform::Color32 STAR_EMPTY{214, 204, 184, 255};
inline constexpr platform::Color32 STAR_FULL{232, 176, 36, 255};
inline constexpr platform::Color32 DIM_BACKGROUND{0, 0, 0, 150};

} // namespace app
