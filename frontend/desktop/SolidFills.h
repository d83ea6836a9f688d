#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace desktop {

/// Opaque fills of whole-pixel rectangles. SDL's software renderer fills with non-temporal stores,
/// which cost several times a plain row copy, above all for the narrow bands and pieces a frame is
/// cut into; there a fill is drawn as unblended copies of a tile made in its colour, one copy per
/// band of TILE_ROWS rows. Other renderers fill as usual.
class SolidFills {
public:
    static constexpr int TILE_ROWS = 16;
    /// Tiles kept at once, one per colour; past that the one unused longest goes. A screen fills
    /// with about a dozen colours.
    static constexpr std::size_t TILES_KEPT = 32;

    explicit SolidFills(SDL_Renderer* renderer);
    ~SolidFills();
    SolidFills(const SolidFills&) = delete;
    SolidFills& operator=(const SolidFills&) = delete;

    /// Paints `rects` in `color`, its alpha taken as opaque; rectangles with no area paint nothing.
    /// May change the renderer's draw colour and blend mode.
    void Fill(const SDL_Rect* rects, int count, SDL_Color color);

    /// Whether fills are drawn from tiles: only on the software renderer.
    bool tiled() const { return _tiled; }
    /// How many tiles have been made so far.
    int made() const { return _made; }

private:
    struct Tile {
        std::uint32_t color = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        std::uint64_t lastUsed = 0;
    };

    /// The tile of `color`, made when first asked for; null when it cannot be made.
    const Tile* TileOf(SDL_Color color);
    SDL_Texture* MakeTile(SDL_Color color, int width);

    SDL_Renderer* _renderer;
    bool _tiled = false;
    std::vector<Tile> _tiles;
    std::uint64_t _uses = 0;
    int _made = 0;
};

} // namespace desktop
