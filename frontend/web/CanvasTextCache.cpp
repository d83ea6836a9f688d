#include "frontend/web/CanvasTextCache.h"

#include "frontend/web/BrowserCalls.h"

namespace web {

CanvasTextCache::Line CanvasTextCache::Get(std::string_view text, int pixelSize, std::uint32_t rgb) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
    return _lines.Get(text, pixelSize, rgb, [&](std::size_t slot) {
        // The slot is the page's id of the line: a dropped line's id is given to the next one made.
        Line line{static_cast<int>(slot), 0, 0};
        int size[2] = {0, 0};
        soroban_canvas_make_text(line.id, text.data(), static_cast<int>(text.size()), pixelSize,
                                 static_cast<int>((rgb >> 16) & 0xFFU), static_cast<int>((rgb >> 8) & 0xFFU),
                                 static_cast<int>(rgb & 0xFFU), size);
        line.width = size[0];
        line.height = size[1];
        ++_renders;
        return line;
    });
}

void CanvasTextCache::EndFrame() {
    _lines.EndFrame([](const Line& line) { soroban_canvas_drop_text(line.id); });
}

} // namespace web
