/*
 * Gives tests a picture in memory to draw on through an SDL renderer and to read back as pixel
 * words. The surface holds the pixels and the renderer draws into it; the canvas owns both for its
 * lifetime.
 */
#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace testing_support {

/// SDL's software renderer drawing into a surface of its own, cleared to `background`.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, SDL_Color background)
        : _width(width), _height(height),
          _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(_surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr) {
        SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(_renderer);
    }
    ~SoftwareCanvas() {
        // The renderer goes first because it still refers to the surface.
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    // A copy would destroy the same renderer and surface a second time.
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    /// Every pixel, row by row, as the surface's ARGB words.
    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < _height; ++y) {
            // Rows are found by the pitch, which is in bytes and may exceed width x 4, so padding
            // never reaches the result.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(_surface->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * _surface->pitch);
            pixels.insert(pixels.end(), row, row + _width);
        }
        return pixels;
    }

private:
    int _width;
    int _height;
    // Must stay declared before _renderer: members are initialised in this order, and the renderer
    // is made from the surface.
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};

} // namespace testing_support
