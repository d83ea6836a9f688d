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
    for (auto& [size, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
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

TTF_Font* TextCache::FontOfSize(int pixelSize) {
    if (auto it = _fonts.find(pixelSize); it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = nullptr;
    if (HasFont()) {
        if (!_fontFile) {
            _fontFile = std::make_unique<MappedFile>(_fontPath);
        }
        // Every size opens from the one mapping; without it, from the file.
        if (_fontFile->data() != nullptr && _fontFile->size() <= static_cast<std::size_t>(INT_MAX)) {
            SDL_RWops* memory = SDL_RWFromConstMem(_fontFile->data(), static_cast<int>(_fontFile->size()));
            font = memory != nullptr ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
        } else {
            font = TTF_OpenFont(_fontPath.c_str(), pixelSize);
        }
    }
    if (font == nullptr && HasFont()) {
        platform::Log(std::string("text: cannot open ") + _fontPath + " (" + TTF_GetError() + ")");
    }
    _fonts.emplace(pixelSize, font);
    return font;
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
    TTF_Font* font = FontOfSize(pixelSize);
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
