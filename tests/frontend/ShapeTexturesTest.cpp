/*
 * Checks the desktop front end's texture cache against a software renderer, telling reuse from
 * remaking by texture pointer and by the running count made(). One test asks which requests share
 * a texture; the other overfills the store of exact sizes to see which entry goes. The cache is a
 * local of the test body, so it is destroyed before the fixture tears down the renderer that owns
 * its textures.
 */
#include "frontend/desktop/ShapeTextures.h"

#include <gtest/gtest.h>

namespace {

using desktop::ShapeTextures;
using platform::Sprite;

constexpr SDL_Color DARK{58, 34, 18, 255};

class ShapeTexturesTest : public ::testing::Test {
protected:
    ShapeTexturesTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~ShapeTexturesTest() override {
        // The renderer goes first because it draws into the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Declared before the renderer, which the constructor makes from it.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

TEST_F(ShapeTexturesTest, MakesEachTextureWhenFirstAskedForAndKeepsIt) {
    ShapeTextures shapes(renderer);
    ASSERT_TRUE(shapes.ok());
    // Construction may already have made one texture, so the later count is taken from here.
    const int atStart = shapes.made();
    EXPECT_LE(atStart, 1);

    SDL_Texture* star = shapes.Pick(Sprite::Star, 40.0F, 40.0F);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(shapes.Pick(Sprite::Star, 33.0F, 60.0F), star) << "the same level of the chain";
    EXPECT_NE(shapes.Pick(Sprite::Star, 10.0F, 10.0F), star);
    SDL_Texture* bead = shapes.Exact(Sprite::Bead, 30, 17, SDL_Color{92, 58, 33, 255});
    EXPECT_EQ(shapes.Exact(Sprite::Bead, 30, 17, SDL_Color{92, 58, 33, 128}), bead)
        << "alpha is applied when drawn";
    EXPECT_NE(shapes.Exact(Sprite::Bead, 30, 17, SDL_Color{200, 58, 33, 255}), bead);
    EXPECT_NE(shapes.Exact(Sprite::Bead, 31, 17, SDL_Color{92, 58, 33, 255}), bead);
    SDL_Texture* disc = shapes.Exact(Sprite::Circle, 18, 18, DARK);
    EXPECT_EQ(shapes.Exact(Sprite::Circle, 18, 18, DARK), disc);
    // Two star levels, three beads and one disc; the repeated requests add nothing.
    EXPECT_EQ(shapes.made(), atStart + 6);

    int width = 0;
    int height = 0;
    SDL_QueryTexture(bead, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 17);
    SDL_QueryTexture(disc, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 18);
    EXPECT_NE(shapes.Exact(Sprite::Circle, 18, 9, DARK), disc);
    EXPECT_NE(shapes.Exact(Sprite::Circle, 18, 18, SDL_Color{255, 255, 255, 255}), disc);
}

TEST_F(ShapeTexturesTest, ExactSizesBeyondTheKeptNumberReplaceTheLeastRecentlyUsed) {
    ShapeTextures shapes(renderer);
    SDL_Texture* kept = shapes.Exact(Sprite::Circle, 2, 2, DARK);
    // Sizes 3 to EXACT_KEPT + 5, together with the 2, make EXACT_KEPT + 4 sizes, so the four
    // unused longest, 3 to 6, have to go.
    for (int diameter = 3; diameter < 2 + static_cast<int>(ShapeTextures::EXACT_KEPT) + 4; ++diameter) {
        shapes.Exact(Sprite::Circle, diameter, diameter, DARK);
        // Used every time, so never the one to go.
        ASSERT_EQ(shapes.Exact(Sprite::Circle, 2, 2, DARK), kept);
    }
    const int made = shapes.made();
    shapes.Exact(Sprite::Circle, 3, 3, DARK);
    EXPECT_EQ(shapes.made(), made + 1) << "the disc of 3 was dropped and is made again";
    shapes.Exact(Sprite::Circle, 2, 2, DARK);
    EXPECT_EQ(shapes.made(), made + 1);
}

} // namespace
