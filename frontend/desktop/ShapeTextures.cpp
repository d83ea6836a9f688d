/*
 * Turns shape masks computed on the CPU into SDL textures and keeps them for reuse in two stores.
 * Stretched shapes go through Pick, which fills a fixed table by sprite and size level. Shapes
 * copied pixel for pixel go through Exact, which searches a bounded list and bakes the colour into
 * the pixels on a miss. Both stores upload through the same path and own their textures, so
 * callers must not destroy what they receive.
 */
#include "frontend/desktop/ShapeTextures.h"

#include "frontend/desktop/PackedRgb.h"
#include "frontend/render/ShapeMask.h"

#include <algorithm>

namespace desktop {

ShapeTextures::ShapeTextures(SDL_Renderer* renderer) : _renderer(renderer) {
    // Nothing is drawn yet; one small texture tells whether the renderer can make any.
    _ok = Pick(platform::Sprite::Rect, 1.0F, 1.0F) != nullptr;
}

// Must run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
// textures itself.
ShapeTextures::~ShapeTextures() {
    for (auto& chain : _chains) {
        for (SDL_Texture* texture : chain) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
        }
    }
    for (const ExactTexture& exact : _exact) {
        SDL_DestroyTexture(exact.texture);
    }
}

SDL_Texture* ShapeTextures::Upload(const render::ShapeMask& mask, SDL_ScaleMode scaleMode) {
    if (_renderer == nullptr) {
        return nullptr;
    }
    // The renderer's own pixel order, so that copies need no conversion.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             mask.width, mask.height);
    if (texture == nullptr) {
        return nullptr;
    }
    const int pitch = mask.width * 4;
    std::vector<std::uint8_t> pixels(mask.rgba.size());
    // RGBA32 names a byte order and ARGB8888 a packed 32-bit one, so the conversion holds on
    // either endianness. Both take 4 bytes per pixel, hence the shared pitch.
    SDL_ConvertPixels(mask.width, mask.height, SDL_PIXELFORMAT_RGBA32, mask.rgba.data(), pitch,
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, scaleMode);
    ++_made;
    return texture;
}

SDL_Texture* ShapeTextures::Pick(platform::Sprite sprite, float width, float height) {
    const auto index = static_cast<std::size_t>(sprite);
    if (index >= _chains.size()) {
        return nullptr;
    }
    const int aspect = render::ShapeMask::AspectOf(sprite);
    const int level = render::ShapeSizes::LevelFor(aspect, width, height);
    // A reference to the slot, so the upload below is stored in it. After a failed upload it stays
    // null and the next call tries again.
    SDL_Texture*& texture = _chains[index][static_cast<std::size_t>(level)];
    if (texture == nullptr) {
        const int size = render::ShapeSizes::HeightOf(sprite, level);
        texture =
            Upload(render::ShapeMask::Make(sprite, size * aspect, size, render::ShapeSizes::SamplesFor(size)),
                   SDL_ScaleModeLinear);
    }
    return texture;
}

SDL_Texture* ShapeTextures::Exact(platform::Sprite sprite, int width, int height, SDL_Color tint) {
    // SDL refuses textures with a zero side, so a shape rounded down to nothing still gets one
    // pixel.
    width = std::max(1, width);
    height = std::max(1, height);
    const std::uint32_t key = PackedRgb(tint);
    if (SDL_Texture* texture = FindExact(sprite, width, height, key)) {
        return texture;
    }
    render::ShapeMask mask;
    if (sprite == platform::Sprite::Bead) {
        const platform::Color colour{static_cast<float>(tint.r) / 255.0F, static_cast<float>(tint.g) / 255.0F,
                                     static_cast<float>(tint.b) / 255.0F, 1.0F};
        mask = render::ShapeMask::MakeLitBead(width, height, colour, render::ShapeSizes::BEAD_SHEEN);
    } else {
        mask = render::ShapeMask::Make(sprite, width, height);
        // Only colour is overwritten; the fourth byte keeps the coverage. The tint's own alpha is
        // not applied here.
        for (std::size_t i = 0; i < mask.rgba.size(); i += 4) {
            mask.rgba[i] = tint.r;
            mask.rgba[i + 1] = tint.g;
            mask.rgba[i + 2] = tint.b;
        }
    }
    SDL_Texture* texture = Upload(mask, SDL_ScaleModeNearest);
    // `_uses` was just advanced by FindExact, so the new entry counts as the most recent.
    KeepExact({sprite, width, height, key, texture, _uses});
    return texture;
}

SDL_Texture* ShapeTextures::FindExact(platform::Sprite sprite, int width, int height, std::uint32_t tint) {
    ++_uses;
    for (ExactTexture& exact : _exact) {
        if (exact.sprite == sprite && exact.width == width && exact.height == height && exact.tint == tint) {
            exact.lastUsed = _uses;
            return exact.texture;
        }
    }
    return nullptr;
}

void ShapeTextures::KeepExact(ExactTexture exact) {
    if (exact.texture == nullptr) {
        return;
    }
    if (_exact.size() < EXACT_KEPT) {
        _exact.push_back(exact);
        return;
    }
    auto oldest =
        std::min_element(_exact.begin(), _exact.end(), [](const ExactTexture& a, const ExactTexture& b) {
            return a.lastUsed < b.lastUsed;
        });
    // The 65th distinct shape lands here and replaces the entry with the smallest `lastUsed`.
    // Pointers handed out earlier for that entry become invalid, so callers should not hold them
    // across calls to Exact.
    SDL_DestroyTexture(oldest->texture);
    *oldest = exact;
}

} // namespace desktop
