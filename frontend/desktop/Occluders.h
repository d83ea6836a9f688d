#pragma once

#include <SDL.h>
#include <array>
#include <cstddef>

namespace desktop {

/// The solid, opaque rectangles of a frame's larger shapes, so that a fill drawn before them can
/// leave out what they will paint over anyway: in software every pixel filled costs, and a page
/// behind panels is mostly hidden. Kept largest first, so that a fill is cut by the panels before
/// the buttons on them, which then lie in what was already cut away and split nothing further.
class Occluders {
public:
    static constexpr std::size_t CAPACITY = 64;
    /// Smaller shapes hide too little to be worth cutting fills for.
    static constexpr int SMALLEST_AREA = 4096;
    static constexpr std::size_t MAX_PIECES = 48;
    using Pieces = std::array<SDL_Rect, MAX_PIECES>;

    void Clear() { _count = 0; }
    /// Command `command` of the frame paints all of `solid` opaquely. Ignored when small; when full,
    /// the smallest occluder kept gives way to a larger one.
    void Add(std::size_t command, const SDL_Rect& solid);
    /// The parts of `fill`, drawn by command `command`, that no later occluder paints over: written to
    /// `pieces`, their number returned. When the cuts would need more than MAX_PIECES, the remaining
    /// occluders are left out, so the pieces may still cover hidden pixels but never miss one.
    int Visible(std::size_t command, const SDL_Rect& fill, Pieces& pieces) const;

private:
    struct Occluder {
        std::size_t command = 0;
        SDL_Rect solid{};
    };

    std::array<Occluder, CAPACITY> _occluders{};
    std::size_t _count = 0;
};

} // namespace desktop
