/*
 * Checks that filling rectangles from cached colour tiles gives the same pixels as SDL's own fill,
 * and that the cache holds on to a colour in use. The first test draws one list of bands both ways
 * on equal canvases and compares the whole pictures. The second reads the running count made() to
 * tell a reused tile from a new one.
 */
#include "frontend/desktop/SolidFills.h"

#include "SoftwareCanvas.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using desktop::SolidFills;

constexpr int WIDTH = 70;
constexpr int HEIGHT = 50;

using testing_support::SoftwareCanvas;

constexpr SDL_Color BACKGROUND{10, 20, 30, 255};

TEST(SolidFills, PaintsExactlyThePixelsOfARectangleFill) {
    // Bands taller and wider than a tile, ones reaching past the target's edges, and an empty one,
    // which paints nothing (the renderer's own fill would paint a column).
    const std::array<SDL_Rect, 6> rects{{{3, 4, 9, 2 * SolidFills::TILE_ROWS + 3},
                                         {-5, 30, WIDTH + 10, 7},
                                         {60, -3, 20, 10},
                                         {20, 41, 1, 1},
                                         {25, 10, 0, 5},
                                         {30, 5, 33, SolidFills::TILE_ROWS}}};
    const SDL_Color color{200, 150, 100, 255};
    SoftwareCanvas tiled(WIDTH, HEIGHT, BACKGROUND);
    SolidFills fills(tiled.renderer());
    ASSERT_TRUE(fills.tiled()) << "the software renderer fills from tiles";
    fills.Fill(rects.data(), static_cast<int>(rects.size()), color);
    SoftwareCanvas filled(WIDTH, HEIGHT, BACKGROUND);
    SDL_SetRenderDrawColor(filled.renderer(), color.r, color.g, color.b, 255);
    for (const SDL_Rect& rect : rects) {
        if (rect.w > 0) {
            SDL_RenderFillRect(filled.renderer(), &rect);
        }
    }
    EXPECT_EQ(tiled.Pixels(), filled.Pixels());
}

TEST(SolidFills, KeepsOneTilePerColourAndReplacesTheLeastRecentlyUsed) {
    SoftwareCanvas canvas(WIDTH, HEIGHT, BACKGROUND);
    SolidFills fills(canvas.renderer());
    const SDL_Rect rect{0, 0, 4, 4};
    const SDL_Color kept{1, 2, 3, 255};
    fills.Fill(&rect, 1, kept);
    fills.Fill(&rect, 1, SDL_Color{1, 2, 3, 128});
    EXPECT_EQ(fills.made(), 1) << "alpha plays no part: fills are opaque";
    // Asks for TILES_KEPT + 4 further colours, more than there is room for. The kept one is filled
    // just before each of them, so it is the most recently used when a tile has to go.
    for (int i = 0; i < static_cast<int>(SolidFills::TILES_KEPT) + 4; ++i) {
        fills.Fill(&rect, 1, kept);
        fills.Fill(&rect, 1, SDL_Color{static_cast<Uint8>(100 + i), 0, 0, 255});
    }
    const int made = fills.made();
    fills.Fill(&rect, 1, kept);
    EXPECT_EQ(fills.made(), made) << "a colour used all along stays";
    // Red 100 was the first of the loop's colours and has not been used since.
    fills.Fill(&rect, 1, SDL_Color{100, 0, 0, 255});
    EXPECT_EQ(fills.made(), made + 1) << "the colour unused longest went";
    const auto pixels = canvas.Pixels();
    // 0x64 is the 100 of the last fill, whose rectangle covers the first pixel.
    EXPECT_EQ(pixels[0], 0xFF640000U);
}

} // namespace
