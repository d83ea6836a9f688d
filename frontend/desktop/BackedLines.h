#pragma once

#include "frontend/desktop/TextCache.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// Text lines laid once onto the solid colour they are drawn on. SDL's software renderer blends
/// every pixel of a line each time it is copied, transparent ones included, where an opaque line
/// is copied row for row; blended onto its backdrop by the same renderer, the line keeps exactly
/// the pixels it had. Keyed by text, size, colour and backdrop, as a line may be drawn on several.
/// A line is laid at its second drawing: one drawn once, like the lines of the first frame, costs
/// its blended copy and nothing more.
class BackedLines {
public:
    /// Lines kept at once; past that the one unused longest goes. A screen shows a few dozen.
    static constexpr std::size_t KEPT = 96;

    explicit BackedLines(SDL_Renderer* renderer);
    ~BackedLines();
    BackedLines(const BackedLines&) = delete;
    BackedLines& operator=(const BackedLines&) = delete;

    /// An opaque texture at least `line`'s size holding `line` (the text cache's line of `text` at
    /// `pixelSize` in `color`) over `backdrop`, made when asked for the second time; null the first
    /// time and when it cannot be made.
    SDL_Texture* Get(std::string_view text, int pixelSize, SDL_Color color, SDL_Color backdrop,
                     const TextCache::Line& line);

    /// How many lines have been laid so far.
    int made() const { return _made; }

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        std::uint32_t color = 0;
        std::uint32_t backdrop = 0;
        int width = 0;
        int height = 0;
        // Null while the line has been asked for once.
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* Lay(const TextCache::Line& line, SDL_Color backdrop);
    void Keep(Entry entry);

    SDL_Renderer* _renderer;
    std::vector<Entry> _entries;
    std::uint64_t _uses = 0;
    int _made = 0;
};

} // namespace desktop
