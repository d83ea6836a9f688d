#pragma once

#include "frontend/desktop/LineRasterizer.h"
#include "frontend/render/TextLineCache.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// Text lines rendered once (on the threads of a LineRasterizer) and kept as textures. Lines are
/// rendered in their colour, since copying a tinted texture costs SDL's software renderer several
/// times a plain copy, so a line is keyed by its text, pixel size and colour; fades only change the
/// alpha they are drawn with and reuse it. Lines not drawn for a while are dropped.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        /// The font's own line height at the line's size. Every line has its baseline the font's
        /// ascent below its top, and one whose glyphs reach below the font's descent is taller than
        /// this by as much, at the bottom: lines are centred by this height, so that they share a
        /// baseline whatever letters they hold.
        int fontHeight = 0;
    };

    /// Frames a line may go undrawn before its texture is dropped.
    static constexpr long KEEP_FRAMES = 300;

    /// Lines rendered by `rasterizer`; none without one.
    TextCache(SDL_Renderer* renderer, std::unique_ptr<LineRasterizer> rasterizer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return _rasterizer != nullptr; }
    /// Starts rendering the line if it is not kept, so that Get later finds it ready or nearly.
    void Ask(std::string_view text, int pixelSize, SDL_Color color);
    /// The line's texture at a pixel size in an opaque colour (its alpha is left out); a null
    /// texture when it cannot be rendered.
    Line Get(std::string_view text, int pixelSize, SDL_Color color);
    /// Moves the frame counter on and, now and then, drops lines not drawn for KEEP_FRAMES frames.
    void EndFrame();

private:
    Line Render(std::string_view text, int pixelSize, SDL_Color color);
    static void DestroyTexture(const Line& line);

    SDL_Renderer* _renderer;
    bool _openErrorLogged = false;
    bool _firstFrameDrawn = false;
    // The first frame's lines, kept for the rasterizer to keep for the next start.
    std::vector<LineRasterizer::FirstFrameLine> _firstFrame;
    // Null without a font.
    std::unique_ptr<LineRasterizer> _rasterizer;
    render::TextLineCache<Line> _lines{KEEP_FRAMES};
};

} // namespace desktop
