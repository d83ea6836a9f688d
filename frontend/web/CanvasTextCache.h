#pragma once

#include "frontend/render/TextLineCache.h"

#include <cstdint>
#include <string_view>

namespace web {

/// Text lines rendered once by the page with its own fonts and kept as images, keyed by text, pixel
/// size and colour (a canvas cannot tint an image as it draws it; fades change only the alpha, which
/// is applied when drawing). Lines not drawn for a while are dropped.
class CanvasTextCache {
public:
    struct Line {
        int id = -1;
        int width = 0;
        int height = 0;
    };

    /// Frames a line may go undrawn before its image is dropped.
    static constexpr long KEEP_FRAMES = 300;

    /// The line's image at a pixel size in `rgb` (0xRRGGBB); id -1 for nothing to draw.
    Line Get(std::string_view text, int pixelSize, std::uint32_t rgb);
    /// Moves the frame counter on and, now and then, drops lines not drawn for KEEP_FRAMES frames.
    void EndFrame();

    std::size_t size() const { return _lines.size(); }
    /// How many lines were rendered since start (a measure of how well the cache works).
    long renders() const { return _renders; }

private:
    render::TextLineCache<Line> _lines{KEEP_FRAMES};
    long _renders = 0;
};

} // namespace web
