/*
 * Keeps a short list of rectangles that together cover what has to be painted again. Clear sets
 * the target and must come before the first Add, since each rectangle is cut to the target and an
 * empty one leaves nothing. Between calls the rectangles do not overlap and number at most
 * MAX_RECTS; Add restores both by merging, which may cover more than was asked but never less.
 */
#include "frontend/desktop/DamageRects.h"

#include <limits>

namespace desktop {
namespace {

long AreaOf(const SDL_Rect& rect) {
    return static_cast<long>(rect.w) * rect.h;
}

SDL_Rect Bounding(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

void DamageRects::Clear(int width, int height) {
    _count = 0;
    _target = {0, 0, width, height};
}

void DamageRects::Add(const SDL_Rect& rect) {
    SDL_Rect cut;
    if (SDL_IntersectRect(&rect, &_target, &cut) == SDL_FALSE) {
        return;
    }
    for (std::size_t i = 0; i < _count; ++i) {
        if (Inside(_rects[i], cut)) {
            return;
        }
    }
    // The array has one place more than MAX_RECTS, so this fits even when the list was full before
    // the call.
    _rects[_count++] = cut;
    MergeOverlaps();
    if (_count <= MAX_RECTS) {
        return;
    }
    std::size_t keep = 0;
    std::size_t gone = 1;
    long least = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < _count; ++i) {
        for (std::size_t j = i + 1; j < _count; ++j) {
            // The pixels the merged box would cover that neither rectangle does. Two 10x10 squares
            // with a 5 pixel gap side by side have a 25x10 box: 250 - 100 - 100 = 50.
            const long growth =
                AreaOf(Bounding(_rects[i], _rects[j])) - AreaOf(_rects[i]) - AreaOf(_rects[j]);
            if (growth < least) {
                least = growth;
                keep = i;
                gone = j;
            }
        }
    }
    MergeAt(keep, gone);
    // The new box may reach over a third rectangle, so overlaps are cleared once more.
    MergeOverlaps();
}

bool DamageRects::Swallow(const SDL_Rect& rect) {
    SDL_Rect cut;
    if (SDL_IntersectRect(&rect, &_target, &cut) == SDL_FALSE || !Touches(cut)) {
        return false;
    }
    // Compares the part within the target, so what hangs over the edge does not make a covered
    // rectangle look uncovered.
    for (std::size_t i = 0; i < _count; ++i) {
        if (Inside(_rects[i], cut)) {
            return false;
        }
    }
    Add(cut);
    return true;
}

bool DamageRects::Touches(const SDL_Rect& rect) const {
    for (std::size_t i = 0; i < _count; ++i) {
        if (SDL_HasIntersection(&_rects[i], &rect) == SDL_TRUE) {
            return true;
        }
    }
    return false;
}

long DamageRects::Area() const {
    long area = 0;
    for (std::size_t i = 0; i < _count; ++i) {
        area += AreaOf(_rects[i]);
    }
    return area;
}

void DamageRects::MergeOverlaps() {
    // A merge makes a larger box, which may overlap one that the last pass left apart.
    for (bool merged = true; merged;) {
        merged = false;
        // Ends both loops after a merge and starts over, because MergeAt reorders the list. Each
        // merge removes one rectangle, so this comes to an end.
        for (std::size_t i = 0; i < _count && !merged; ++i) {
            for (std::size_t j = i + 1; j < _count && !merged; ++j) {
                if (SDL_HasIntersection(&_rects[i], &_rects[j]) == SDL_TRUE) {
                    MergeAt(i, j);
                    merged = true;
                }
            }
        }
    }
}

void DamageRects::MergeAt(std::size_t keep, std::size_t gone) {
    _rects[keep] = Bounding(_rects[keep], _rects[gone]);
    // The last rectangle fills the gap, so order is not kept. Callers pass keep below gone;
    // otherwise the merged box could itself be the last one and be moved.
    _rects[gone] = _rects[--_count];
}

} // namespace desktop
