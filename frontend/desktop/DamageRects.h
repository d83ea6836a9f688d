#pragma once

#include <SDL.h>
#include <array>
#include <cstddef>
#include <span>

namespace desktop {

/// The parts of a target that a partial redraw paints again: a few rectangles within the target,
/// kept apart while they do not overlap. One that overlaps another is merged with it into their
/// bounding box, and past MAX_RECTS the two whose bounding box grows least are.
class DamageRects {
public:
    static constexpr std::size_t MAX_RECTS = 4;

    /// Starts afresh for a target of that size.
    void Clear(int width, int height);
    /// Adds `rect`, cut to the target; one with no area there adds nothing.
    void Add(const SDL_Rect& rect);
    /// When `rect` overlaps the damage without lying wholly inside one of its rectangles, adds it and
    /// returns true: what is drawn there is then painted whole.
    bool Swallow(const SDL_Rect& rect);
    /// Whether `rect` overlaps any of the rectangles.
    bool Touches(const SDL_Rect& rect) const;

    std::span<const SDL_Rect> rects() const { return {_rects.data(), _count}; }
    bool empty() const { return _count == 0; }
    /// Pixels covered, counting overlaps once (the rectangles never overlap).
    long Area() const;

private:
    void MergeOverlaps();
    void MergeAt(std::size_t keep, std::size_t gone);

    std::array<SDL_Rect, MAX_RECTS + 1> _rects{};
    std::size_t _count = 0;
    SDL_Rect _target{};
};

} // namespace desktop
