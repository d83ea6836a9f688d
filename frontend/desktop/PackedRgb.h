#pragma once

#include <SDL.h>
#include <cstdint>

namespace desktop {

/// A colour's red, green and blue as 0xRRGGBB, its alpha left out: the key the caches of lines,
/// tiles and shapes keep their colours by.
inline std::uint32_t PackedRgb(SDL_Color color) {
    return (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
}

} // namespace desktop
