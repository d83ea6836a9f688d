/*
 * Colours that the builders of the menus and pop-ups pass to their panels, stars, captions and
 * buttons, so that a change here reaches each user of the constant.
 */
#pragma once

#include "platform/Color.h"

namespace app {

/// The menus' colours: paper panels with dark wood ink, like the abacus frame.
inline constexpr platform::Color32 MENU_PAPER{250, 245, 232, 255};
inline constexpr platform::Color32 MENU_EDGE{58, 34, 18, 255};
inline constexpr platform::Color32 MENU_INK{58, 34, 18, 255};
inline constexpr platform::Color32 MENU_LIGHT_INK{242, 234, 216, 255};
inline constexpr platform::Color32 MENU_BUTTON{226, 210, 180, 255};
inline constexpr platform::Color32 MENU_BUTTON_SELECTED{58, 34, 18, 255};
inline constexpr platform::Color32 MENU_ACCENT{178, 34, 34, 255};
inline constexpr platform::Color32 MENU_WARNING{178, 34, 34, 255};
inline constexpr platform::Color32 STAR_EMPTY{214, 204, 184, 255};
inline constexpr platform::Color32 STAR_FULL{232, 176, 36, 255};
// Alpha 150 of 255 covers about 59 percent, so the scene stays faintly visible behind an open
// pop-up.
inline constexpr platform::Color32 DIM_BACKGROUND{0, 0, 0, 150};

} // namespace app
