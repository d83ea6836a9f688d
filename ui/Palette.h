#pragma once

#include "platform/Color.h"

/// The colours every floor of the app draws with. The dark wood of the abacus frame faces the
/// main buttons and passed grades, with light ink on it; the pale wood faces the other buttons, in
/// dark wood ink; stars are gold once earned.
namespace palette {

inline constexpr platform::Color32 DARK_WOOD{58, 34, 18, 255};
inline constexpr platform::Color32 LIGHT_INK{242, 234, 216, 255};
inline constexpr platform::Color32 PALE_WOOD{226, 210, 180, 255};
inline constexpr platform::Color32 STAR_FULL{232, 176, 36, 255};
inline constexpr platform::Color32 STAR_EMPTY{214, 204, 184, 255};

} // namespace palette
