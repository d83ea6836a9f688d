#include "frontend/desktop/SolidFills.h"

#include "frontend/desktop/PackedRgb.h"

#include <algorithm>

namespace desktop {
namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SolidFills::SolidFills(SDL_Renderer* renderer) : _renderer(renderer), _tiled(IsSoftware(renderer)) {}

SolidFills::~SolidFills() {
    for (const Tile& tile : _tiles) {
        SDL_DestroyTexture(tile.texture);
    }
}

void SolidFills::Fill(const SDL_Rect* rects, int count, SDL_Color color) {
    if (count <= 0) {
        return;
    }
    const Tile* tile = _tiled ? TileOf(color) : nullptr;
    if (tile == nullptr) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, 255);
    }
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& rect = rects[i];
        if (rect.w <= 0 || rect.h <= 0) {
            continue;
        }
        if (tile == nullptr) {
            SDL_RenderFillRect(_renderer, &rect);
            continue;
        }
        for (int y = rect.y; y < rect.y + rect.h; y += TILE_ROWS) {
            const int rows = std::min(TILE_ROWS, rect.y + rect.h - y);
            for (int x = rect.x; x < rect.x + rect.w; x += tile->width) {
                const SDL_Rect source{0, 0, std::min(tile->width, rect.x + rect.w - x), rows};
                const SDL_Rect target{x, y, source.w, rows};
                SDL_RenderCopy(_renderer, tile->texture, &source, &target);
            }
        }
    }
}

const SolidFills::Tile* SolidFills::TileOf(SDL_Color color) {
    ++_uses;
    const std::uint32_t key = PackedRgb(color);
    for (Tile& tile : _tiles) {
        if (tile.color == key) {
            tile.lastUsed = _uses;
            return &tile;
        }
    }
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        return nullptr;
    }
    // A copy takes the non-temporal path as well when both its source and its target rows start on
    // 16 bytes; a tile 4n + 1 pixels wide never does. Wide enough for a row of the target in one copy.
    width = (std::max(width, 1) + 3) / 4 * 4 + 1;
    SDL_Texture* texture = MakeTile(color, width);
    if (texture == nullptr) {
        return nullptr;
    }
    const Tile made{key, texture, width, _uses};
    if (_tiles.size() < TILES_KEPT) {
        _tiles.push_back(made);
        return &_tiles.back();
    }
    auto oldest = std::min_element(_tiles.begin(), _tiles.end(),
                                   [](const Tile& a, const Tile& b) { return a.lastUsed < b.lastUsed; });
    SDL_DestroyTexture(oldest->texture);
    *oldest = made;
    return &*oldest;
}

SDL_Texture* SolidFills::MakeTile(SDL_Color color, int width) {
    // The pixel order of the other textures and of the off-screen target, so copies need no conversion.
    // Streaming, to be filled in place: the software renderer hands out the texture's own pixels.
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, TILE_ROWS);
    if (texture == nullptr) {
        return nullptr;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const std::uint32_t pixel = 0xFF000000U | PackedRgb(color);
    for (int row = 0; row < TILE_ROWS; ++row) {
        auto* start = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                       static_cast<std::ptrdiff_t>(row) * pitch);
        std::fill_n(start, width, pixel);
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    ++_made;
    return texture;
}

} // namespace desktop
