#include "frontend/desktop/TextCache.h"

#include "platform/Services.h"

#include <climits>
#include <functional>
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
    for (Entry& entry : _entries) {
        if (entry.line.texture != nullptr) {
            SDL_DestroyTexture(entry.line.texture);
        }
    }
    for (auto& [size, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (_ttf) {
        TTF_Quit();
    }
}

std::uint64_t TextCache::Key(std::string_view text, int pixelSize, std::uint32_t color) {
    return (std::hash<std::string_view>{}(text)*31U + static_cast<std::uint64_t>(pixelSize)) * 31U + color;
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
    const std::uint64_t key = Key(text, pixelSize, rgb);
    auto [first, last] = _index.equal_range(key);
    for (auto it = first; it != last; ++it) {
        Entry& entry = _entries[it->second];
        if (entry.pixelSize == pixelSize && entry.color == rgb && entry.text == text) {
            entry.lastUsed = _frame;
            return entry.line;
        }
    }

    Line line;
    if (TTF_Font* font = FontOfSize(pixelSize)) {
        const std::string copy(text);
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{color.r, color.g, color.b, 255})) {
            line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            line.width = surface->w;
            line.height = surface->h;
            SDL_FreeSurface(surface);
            if (line.texture != nullptr) {
                SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    std::size_t slot = _entries.size();
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        _entries.emplace_back();
    }
    _entries[slot] = Entry{std::string(text), pixelSize, rgb, line, _frame};
    _index.emplace(key, slot);
    return line;
}

void TextCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    for (auto it = _index.begin(); it != _index.end();) {
        Entry& entry = _entries[it->second];
        if (_frame - entry.lastUsed <= KEEP_FRAMES) {
            ++it;
            continue;
        }
        if (entry.line.texture != nullptr) {
            SDL_DestroyTexture(entry.line.texture);
        }
        entry = Entry{};
        _free.push_back(it->second);
        it = _index.erase(it);
    }
}

} // namespace desktop
