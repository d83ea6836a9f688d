/*
 * Keeps a bounded list of entries that turns repeated draws of a text line into plain opaque
 * copies. Get searches the list: a first request only records the key through Keep, and a later
 * match has Lay render the texture, which the entry then owns. A use counter stamps entries on
 * each request, and Keep evicts by that stamp. Returned textures are borrowed, so a later Get may
 * destroy them.
 */
#include "frontend/desktop/BackedLines.h"

#include "frontend/desktop/PackedRgb.h"

#include <algorithm>

namespace desktop {

BackedLines::BackedLines(SDL_Renderer* renderer) : _renderer(renderer) {}

BackedLines::~BackedLines() {
    for (const Entry& entry : _entries) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

SDL_Texture* BackedLines::Get(std::string_view text, int pixelSize, SDL_Color color, SDL_Color backdrop,
                              const TextCache::Line& line) {
    if (line.texture == nullptr || line.width <= 0 || line.height <= 0) {
        return nullptr;
    }
    ++_uses;
    const std::uint32_t colorKey = PackedRgb(color);
    const std::uint32_t backdropKey = PackedRgb(backdrop);
    for (Entry& entry : _entries) {
        if (entry.pixelSize == pixelSize && entry.color == colorKey && entry.backdrop == backdropKey &&
            entry.width == line.width && entry.height == line.height && entry.text == text) {
            entry.lastUsed = _uses;
            // Also true after a failed Lay, so each later request tries again.
            if (entry.texture == nullptr) {
                entry.texture = Lay(line, backdrop);
            }
            return entry.texture;
        }
    }
    Keep({std::string(text), pixelSize, colorKey, backdropKey, line.width, line.height, nullptr, _uses});
    return nullptr;
}

void BackedLines::Keep(Entry entry) {
    if (_entries.size() < KEPT) {
        _entries.push_back(std::move(entry));
        return;
    }
    auto oldest = std::min_element(_entries.begin(), _entries.end(),
                                   [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
    // Stamps are unique because Get raises the counter before each one; an entry recorded but
    // never laid has no texture to free.
    if (oldest->texture != nullptr) {
        SDL_DestroyTexture(oldest->texture);
    }
    *oldest = std::move(entry);
}

SDL_Texture* BackedLines::Lay(const TextCache::Line& line, SDL_Color backdrop) {
    // A copy takes the non-temporal path when its source and target rows both start on 16 bytes,
    // which is slow for short rows; a texture 4n + 1 pixels wide never does.
    const int width = (line.width + 3) / 4 * 4 + 1;
    // Width 12 gives 13 and width 13 gives 17, so one to four spare columns on the right hold only
    // backdrop.
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, line.height);
    if (texture == nullptr) {
        return nullptr;
    }
    // Remembered so that laying a line in mid-frame returns drawing to where it was.
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, backdrop.r, backdrop.g, backdrop.b, 255);
    SDL_RenderClear(_renderer);
    // Tint or alpha left on the shared line texture by another draw would otherwise be baked in.
    SDL_SetTextureColorMod(line.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(line.texture, 255);
    const SDL_Rect placed{0, 0, line.width, line.height};
    SDL_RenderCopy(_renderer, line.texture, nullptr, &placed);
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    ++_made;
    return texture;
}

} // namespace desktop
