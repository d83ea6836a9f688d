/*
 * Turns rasterized lines into textures and keeps them by text, size and packed colour. Ask may
 * start a line early; Get returns the kept one or has Render take it from the rasterizer and
 * upload it. EndFrame closes each frame, and its first call also hands the surfaces gathered so
 * far to the rasterizer for the next start.
 */
#include "frontend/desktop/TextCache.h"

#include "frontend/desktop/PackedRgb.h"
#include "platform/Services.h"

#include <string>
#include <utility>

namespace desktop {

TextCache::TextCache(SDL_Renderer* renderer, std::unique_ptr<LineRasterizer> rasterizer)
    : _renderer(renderer), _rasterizer(std::move(rasterizer)) {}

TextCache::~TextCache() {
    _lines.ForEach(DestroyTexture);
    // Holds surfaces only if no EndFrame has handed them over yet.
    for (const LineRasterizer::FirstFrameLine& line : _firstFrame) {
        SDL_FreeSurface(line.surface);
    }
}

void TextCache::DestroyTexture(const Line& line) {
    if (line.texture != nullptr) {
        SDL_DestroyTexture(line.texture);
    }
}

void TextCache::Ask(std::string_view text, int pixelSize, SDL_Color color) {
    if (HasFont() && !text.empty() && pixelSize > 0 && !_lines.Contains(text, pixelSize, PackedRgb(color))) {
        _rasterizer->Ask(text, pixelSize, color);
    }
}

TextCache::Line TextCache::Get(std::string_view text, int pixelSize, SDL_Color color) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
    const std::uint32_t rgb = PackedRgb(color);
    return _lines.Get(text, pixelSize, rgb, [&](std::size_t) { return Render(text, pixelSize, color); });
}

TextCache::Line TextCache::Render(std::string_view text, int pixelSize, SDL_Color color) {
    Line line;
    if (!HasFont()) {
        return line;
    }
    const LineRasterizer::Rendered rendered = _rasterizer->Take(text, pixelSize, color);
    if (rendered.surface == nullptr) {
        // Logged once per cache, as every further line would likely repeat the same error.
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
    // The texture has its own copy of the pixels, so the surface is either kept for the next start
    // or freed here, never both.
    if (!_firstFrameDrawn && _rasterizer->keepsStartLines()) {
        _firstFrame.push_back({std::string(text), pixelSize, color, rendered.fontHeight, rendered.surface});
    } else {
        SDL_FreeSurface(rendered.surface);
    }
    if (line.texture != nullptr) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    return line;
}

void TextCache::EndFrame() {
    if (!_firstFrameDrawn) {
        // Set on the first call whether or not lines are kept, so that Render frees its surfaces
        // from then on.
        _firstFrameDrawn = true;
        if (_rasterizer != nullptr && _rasterizer->keepsStartLines()) {
            _rasterizer->KeepForNextStart(std::move(_firstFrame));
        }
    }
    _lines.EndFrame(DestroyTexture);
}

} // namespace desktop
