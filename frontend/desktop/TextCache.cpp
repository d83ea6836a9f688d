#include "frontend/desktop/TextCache.h"

#include "platform/Services.h"

#include <climits>
#include <string>
#include <utility>

namespace desktop {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)) {
    _ttf = TTF_Init() == 0;
    if (!_ttf) {
        platform::Log(std::string("text: SDL2_ttf failed to start (") + TTF_GetError() + ")");
    }
}

TextCache::~TextCache() {
    _lines.ForEach(DestroyTexture);
    if (_font != nullptr) {
        TTF_CloseFont(_font);
    }
    if (_ttf) {
        TTF_Quit();
    }
}

void TextCache::DestroyTexture(const Line& line) {
    if (line.texture != nullptr) {
        SDL_DestroyTexture(line.texture);
    }
}

TTF_Font* TextCache::FontAt(int pixelSize) {
    if (!_fontOpened && HasFont()) {
        _fontOpened = true;
        _fontFile = std::make_unique<MappedFile>(_fontPath);
        // From the mapping when there is one; otherwise from the file.
        if (_fontFile->data() != nullptr && _fontFile->size() <= static_cast<std::size_t>(INT_MAX)) {
            SDL_RWops* memory = SDL_RWFromConstMem(_fontFile->data(), static_cast<int>(_fontFile->size()));
            _font = memory != nullptr ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
        } else {
            _font = TTF_OpenFont(_fontPath.c_str(), pixelSize);
        }
        if (_font == nullptr) {
            platform::Log(std::string("text: cannot open ") + _fontPath + " (" + TTF_GetError() + ")");
        }
        _fontSize = pixelSize;
    }
    if (_font == nullptr) {
        return nullptr;
    }
    if (pixelSize != _fontSize) {
        if (TTF_SetFontSize(_font, pixelSize) != 0) {
            _fontSize = 0;
            return nullptr;
        }
        _fontSize = pixelSize;
    }
    return _font;
}

TextCache::Line TextCache::Get(std::string_view text, int pixelSize, SDL_Color color) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
    const std::uint32_t rgb =
        (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    return _lines.Get(text, pixelSize, rgb, [&](std::size_t) { return Render(text, pixelSize, color); });
}

TextCache::Line TextCache::Render(std::string_view text, int pixelSize, SDL_Color color) {
    Line line;
    TTF_Font* font = FontAt(pixelSize);
    if (font == nullptr) {
        return line;
    }
    const std::string copy(text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (surface == nullptr) {
        return line;
    }
    line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    line.width = surface->w;
    line.height = surface->h;
    line.fontHeight = TTF_FontHeight(font);
    SDL_FreeSurface(surface);
    if (line.texture != nullptr) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    return line;
}

void TextCache::EndFrame() {
    _lines.EndFrame(DestroyTexture);
}

} // namespace desktop
