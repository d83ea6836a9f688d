#include "frontend/desktop/TextCache.h"

#include "platform/Services.h"

#include <algorithm>
#include <thread>
#include <string>
#include <utility>

namespace desktop {
namespace {

std::uint32_t Rgb(SDL_Color color) {
    return (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)) {
    _ttf = TTF_Init() == 0;
    if (!_ttf) {
        platform::Log(std::string("text: SDL2_ttf failed to start (") + TTF_GetError() + ")");
    } else if (!_fontPath.empty()) {
        // A few threads render a screen's lines side by side; more would mostly open faces.
        const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 4U)) - 1;
        _rasterizer = std::make_unique<LineRasterizer>(_fontPath, threads);
    }
}

TextCache::~TextCache() {
    _lines.ForEach(DestroyTexture);
    _rasterizer.reset();
    if (_ttf) {
        TTF_Quit();
    }
}

void TextCache::DestroyTexture(const Line& line) {
    if (line.texture != nullptr) {
        SDL_DestroyTexture(line.texture);
    }
}

void TextCache::Ask(std::string_view text, int pixelSize, SDL_Color color) {
    if (HasFont() && !text.empty() && pixelSize > 0 && !_lines.Contains(text, pixelSize, Rgb(color))) {
        _rasterizer->Ask(text, pixelSize, color);
    }
}

TextCache::Line TextCache::Get(std::string_view text, int pixelSize, SDL_Color color) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
    const std::uint32_t rgb = Rgb(color);
    return _lines.Get(text, pixelSize, rgb, [&](std::size_t) { return Render(text, pixelSize, color); });
}

TextCache::Line TextCache::Render(std::string_view text, int pixelSize, SDL_Color color) {
    Line line;
    if (!HasFont()) {
        return line;
    }
    const LineRasterizer::Rendered rendered = _rasterizer->Take(text, pixelSize, color);
    if (rendered.surface == nullptr) {
        if (const std::string error = _rasterizer->error(); !error.empty() && !_openErrorLogged) {
            platform::Log("text: " + error);
            _openErrorLogged = true;
        }
        return line;
    }
    line.texture = SDL_CreateTextureFromSurface(_renderer, rendered.surface);
    line.width = rendered.surface->w;
    line.height = rendered.surface->h;
    line.fontHeight = rendered.fontHeight;
    SDL_FreeSurface(rendered.surface);
    if (line.texture != nullptr) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    return line;
}

void TextCache::EndFrame() {
    _lines.EndFrame(DestroyTexture);
}

} // namespace desktop
