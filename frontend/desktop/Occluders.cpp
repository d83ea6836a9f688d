#include "frontend/desktop/Occluders.h"

namespace desktop {

namespace {

int AreaOf(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

} // namespace

void Occluders::Add(std::size_t command, const SDL_Rect& solid) {
    if (solid.w <= 0 || solid.h <= 0 || AreaOf(solid) < SMALLEST_AREA) {
        return;
    }
    if (_count == CAPACITY) {
        if (AreaOf(_occluders[_count - 1].solid) >= AreaOf(solid)) {
            return;
        }
        --_count;
    }
    // Behind every occluder at least as large: equal ones stay in the order they were added.
    std::size_t at = _count;
    while (at > 0 && AreaOf(_occluders[at - 1].solid) < AreaOf(solid)) {
        _occluders[at] = _occluders[at - 1];
        --at;
    }
    _occluders[at] = Occluder{command, solid};
    ++_count;
}

int Occluders::Visible(std::size_t command, const SDL_Rect& fill, Pieces& pieces) const {
    if (fill.w <= 0 || fill.h <= 0) {
        return 0;
    }
    pieces[0] = fill;
    int count = 1;
    for (std::size_t o = 0; o < _count; ++o) {
        const Occluder& occluder = _occluders[o];
        if (occluder.command <= command || SDL_HasIntersection(&fill, &occluder.solid) == SDL_FALSE) {
            continue;
        }
        // Each piece the occluder overlaps gives way to what is left of it; the rest of a piece lies
        // outside the occluder, so the pieces added at the end need no cut by it.
        const int uncut = count;
        bool full = false;
        for (int p = 0; p < uncut; ++p) {
            SDL_Rect& piece = pieces[static_cast<std::size_t>(p)];
            SDL_Rect hidden;
            if (SDL_IntersectRect(&piece, &occluder.solid, &hidden) == SDL_FALSE) {
                continue;
            }
            // The bands above and below the hidden part, then its sides.
            const int right = piece.x + piece.w;
            const int bottom = piece.y + piece.h;
            const int hiddenRight = hidden.x + hidden.w;
            const int hiddenBottom = hidden.y + hidden.h;
            const std::array<SDL_Rect, 4> rest{{{piece.x, piece.y, piece.w, hidden.y - piece.y},
                                                {piece.x, hiddenBottom, piece.w, bottom - hiddenBottom},
                                                {piece.x, hidden.y, hidden.x - piece.x, hidden.h},
                                                {hiddenRight, hidden.y, right - hiddenRight, hidden.h}}};
            int needed = 0;
            for (const SDL_Rect& r : rest) {
                needed += r.w > 0 && r.h > 0 ? 1 : 0;
            }
            if (count + needed - 1 > static_cast<int>(MAX_PIECES)) {
                // No room for the cut: this occluder is left out for the pieces not yet cut.
                full = true;
                break;
            }
            // A piece hidden whole is left empty and dropped below.
            piece.w = 0;
            for (const SDL_Rect& r : rest) {
                if (r.w <= 0 || r.h <= 0) {
                    continue;
                }
                if (piece.w == 0) {
                    piece = r;
                } else {
                    pieces[static_cast<std::size_t>(count++)] = r;
                }
            }
        }
        int kept = 0;
        for (int p = 0; p < count; ++p) {
            if (pieces[static_cast<std::size_t>(p)].w > 0) {
                pieces[static_cast<std::size_t>(kept++)] = pieces[static_cast<std::size_t>(p)];
            }
        }
        count = kept;
        if (count == 0 || full) {
            break;
        }
    }
    return count;
}

} // namespace desktop
