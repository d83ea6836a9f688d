#include "frontend/desktop/ShapeTextures.h"

#include "frontend/render/ShapeMask.h"

namespace desktop {
namespace {

SDL_Texture* Upload(SDL_Renderer* renderer, const render::ShapeMask& mask) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             mask.width, mask.height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, mask.rgba.data(), mask.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// Large textures are only ever drawn smaller, where fewer samples per texel do not show.
int SamplesFor(int height) {
    return height >= 128 ? 3 : 4;
}

} // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* renderer) {
    for (int s = 0; s < SPRITES; ++s) {
        const auto sprite = static_cast<platform::Sprite>(s);
        const int aspect = render::ShapeMask::AspectOf(sprite);
        for (int level = 0; level < LEVELS; ++level) {
            const int height = SMALLEST << level;
            // A plain rectangle looks the same at every size.
            const int size = sprite == platform::Sprite::Rect ? 4 : height;
            SDL_Texture* texture =
                Upload(renderer, render::ShapeMask::Make(sprite, size * aspect, size, SamplesFor(size)));
            _chains[static_cast<std::size_t>(s)][static_cast<std::size_t>(level)] = texture;
            _ok = _ok && texture != nullptr;
        }
    }
    for (int level = 0; level < LEVELS; ++level) {
        const int height = SMALLEST << level;
        _highlight[static_cast<std::size_t>(level)] =
            Upload(renderer, render::ShapeMask::MakeBeadHighlight(height * 2, height, SamplesFor(height)));
        _ok = _ok && _highlight[static_cast<std::size_t>(level)] != nullptr;
    }
}

ShapeTextures::~ShapeTextures() {
    for (auto& chain : _chains) {
        for (SDL_Texture* texture : chain) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
        }
    }
    for (SDL_Texture* texture : _highlight) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* ShapeTextures::PickFrom(const Chain& chain, int aspect, float width, float height) {
    for (int level = 0; level < LEVELS; ++level) {
        const float size = static_cast<float>(SMALLEST << level);
        if (size >= height && size * static_cast<float>(aspect) >= width) {
            return chain[static_cast<std::size_t>(level)];
        }
    }
    return chain[LEVELS - 1];
}

SDL_Texture* ShapeTextures::Pick(platform::Sprite sprite, float width, float height) const {
    const auto index = static_cast<std::size_t>(sprite);
    if (index >= _chains.size()) {
        return nullptr;
    }
    return PickFrom(_chains[index], render::ShapeMask::AspectOf(sprite), width, height);
}

SDL_Texture* ShapeTextures::PickBeadHighlight(float width, float height) const {
    return PickFrom(_highlight, 2, width, height);
}

} // namespace desktop
