#pragma once

#include "frontend/render/ShapeSizes.h"
#include "platform/ui/Image.h"

#include <SDL.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {
class ShapeMask;
}

namespace desktop {

/// The anti-aliased textures of the sprites, each made the first time it is drawn. Shapes that are
/// stretched or clipped come from the chain of render::ShapeSizes. Shapes drawn whole, and the discs whose
/// quarters round rectangle corners, are made at exactly the size they are drawn, so that they are copied
/// pixel for pixel (and sampled without filtering, which keeps the first frame from needing a
/// filtered-texture pipeline).
class ShapeTextures {
public:
    /// Exact-size textures kept at once; past that the one unused longest goes. A screen has a few
    /// sizes in a few colours, so this only matters while the window is being resized.
    static constexpr std::size_t EXACT_KEPT = 64;

    explicit ShapeTextures(SDL_Renderer* renderer);
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    /// The texture of `sprite` best suited to stretching it to `width` x `height` pixels.
    SDL_Texture* Pick(platform::Sprite sprite, float width, float height);
    /// `sprite` exactly `width` x `height` pixels large in `tint`, with its coverage in alpha, to draw
    /// untinted; a bead with its shading and sheen.
    SDL_Texture* Exact(platform::Sprite sprite, int width, int height, SDL_Color tint);

    /// False when the renderer cannot make textures at all.
    bool ok() const { return _ok; }
    /// How many textures have been made so far.
    int made() const { return _made; }

private:
    using Chain = std::array<SDL_Texture*, render::ShapeSizes::LEVELS>;
    struct ExactTexture {
        platform::Sprite sprite = platform::Sprite::Circle;
        int width = 0;
        int height = 0;
        std::uint32_t tint = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* FindExact(platform::Sprite sprite, int width, int height, std::uint32_t tint);
    void KeepExact(ExactTexture exact);
    SDL_Texture* Upload(const render::ShapeMask& mask, SDL_ScaleMode scaleMode);

    SDL_Renderer* _renderer;
    static constexpr int SPRITES = static_cast<int>(platform::Sprite::Pill) + 1;
    std::array<Chain, SPRITES> _chains{};
    std::vector<ExactTexture> _exact;
    std::uint64_t _uses = 0;
    int _made = 0;
    bool _ok = true;
};

} // namespace desktop
