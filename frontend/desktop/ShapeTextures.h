#pragma once

#include "platform/ui/Image.h"

#include <SDL.h>
#include <array>
#include <vector>

namespace desktop {

/// The anti-aliased textures of every sprite, made once: for each, a chain of sizes from 16 to 256
/// pixels high, so that a shape is always drawn from a texture at most twice its size on screen
/// (plain bilinear filtering stays smooth at that ratio).
class ShapeTextures {
public:
    static constexpr int LEVELS = 5;
    static constexpr int SMALLEST = 16;

    explicit ShapeTextures(SDL_Renderer* renderer);
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    /// The texture of `sprite` best suited to drawing it `width` x `height` pixels large.
    SDL_Texture* Pick(platform::Sprite sprite, float width, float height) const;
    /// The sheen drawn over a bead.
    SDL_Texture* PickBeadHighlight(float width, float height) const;
    bool ok() const { return _ok; }

private:
    using Chain = std::array<SDL_Texture*, LEVELS>;
    static SDL_Texture* PickFrom(const Chain& chain, int aspect, float width, float height);

    static constexpr int SPRITES = static_cast<int>(platform::Sprite::Pill) + 1;
    std::array<Chain, SPRITES> _chains{};
    Chain _highlight{};
    bool _ok = true;
};

} // namespace desktop
