/*
 * Checks that text laid onto its backdrop in advance looks the same as text blended at each
 * drawing, and that this is done only where it may be. The first test asks BackedLines directly
 * and compares the pixels of two software canvases, one blended and one copied. The second draws
 * whole lists through SdlRenderBackend and reads from its running count whether a line was laid.
 * Both rest on the same rule: the first request for a line lays nothing, the second does.
 */
#include "frontend/desktop/BackedLines.h"

#include "SoftwareCanvas.h"
#include "frontend/desktop/FontLocator.h"
#include "frontend/desktop/SdlRenderBackend.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using desktop::BackedLines;

constexpr int WIDTH = 60;
constexpr int HEIGHT = 20;

using testing_support::SoftwareCanvas;

/// A line as the text cache gives it: its colour with every coverage from none to full in alpha.
desktop::TextCache::Line MakeLine(SDL_Renderer* renderer) {
    constexpr int LINE_WIDTH = 43;
    constexpr int LINE_HEIGHT = 11;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(LINE_WIDTH) * LINE_HEIGHT);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // 37 is odd, so i * 37 % 256 takes each alpha from 0 to 255 once in any 256 pixels in a
        // row, and the line has 43 * 11 = 473. The low bytes are the colour 58, 34, 18, the same
        // as `ink` in the test below.
        pixels[i] = (static_cast<std::uint32_t>(i * 37 % 256) << 24) | 0x3A2212U;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             LINE_WIDTH, LINE_HEIGHT);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), LINE_WIDTH * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, LINE_WIDTH, LINE_HEIGHT};
}

TEST(BackedLines, ALaidLineCopiesToThePixelsOfTheLineBlendedOntoItsBackdrop) {
    const SDL_Color backdrop{250, 245, 232, 255};
    const SDL_Color ink{58, 34, 18, 255};
    // As large as the line itself, so neither copy scales, and wholly inside the canvas: it ends
    // at x 50 of 60 and y 16 of 20.
    const SDL_Rect placed{7, 5, 43, 11};

    SoftwareCanvas blended(WIDTH, HEIGHT, backdrop);
    const desktop::TextCache::Line line = MakeLine(blended.renderer());
    SDL_RenderCopy(blended.renderer(), line.texture, nullptr, &placed);

    SoftwareCanvas laid(WIDTH, HEIGHT, backdrop);
    // An SDL texture can be drawn only by the renderer that made it, so the second canvas needs
    // its own copy of the line.
    const desktop::TextCache::Line own = MakeLine(laid.renderer());
    BackedLines lines(laid.renderer());
    EXPECT_EQ(lines.Get("line", 12, ink, backdrop, own), nullptr) << "a line drawn once is not laid";
    SDL_Texture* backed = lines.Get("line", 12, ink, backdrop, own);
    ASSERT_NE(backed, nullptr);
    const SDL_Rect source{0, 0, own.width, own.height};
    SDL_RenderCopy(laid.renderer(), backed, &source, &placed);
    EXPECT_EQ(laid.Pixels(), blended.Pixels());

    EXPECT_EQ(lines.Get("line", 12, ink, backdrop, own), backed);
    // Two rounds, because the first request gives null, which also differs from `backed`; the
    // second compares a texture that was really made.
    for (int drawing = 0; drawing < 2; ++drawing) {
        EXPECT_NE(lines.Get("line", 12, ink, SDL_Color{255, 255, 255, 255}, own), backed)
            << "another backdrop";
        EXPECT_NE(lines.Get("lime", 12, ink, backdrop, own), backed);
    }
    // One for "line" on the first backdrop, one for "line" on white and one for "lime". The
    // repeated request above added none.
    EXPECT_EQ(lines.made(), 3);
    SDL_DestroyTexture(line.texture);
    SDL_DestroyTexture(own.texture);
}

TEST(BackedLines, TheBackendLaysOnlyOpaqueLinesWhollyOnOneSolidShape) {
    const std::string font = desktop::FontLocator::FindJapaneseFont();
    if (font.empty()) {
        GTEST_SKIP() << "no font to draw text with";
    }
    using platform::Color;
    using platform::Sprite;
    const Color page{0.93F, 0.90F, 0.84F, 1.0F};
    const Color dark{0.23F, 0.13F, 0.07F, 1.0F};
    const Color light{0.95F, 0.92F, 0.85F, 1.0F};
    const render::PixelRect button{20.0F, 20.0F, 200.0F, 50.0F};
    struct Case {
        const char* name;
        render::PixelRect line;
        Color color;
        bool veiled;
        bool laid;
    };
    // The button spans x 20 to 220 and y 20 to 70. The line across its edge runs from x 150 to
    // 350, so it lies partly on the button and partly on the page. The veil covers y 100 to 200
    // and with it the line at y 120 to 170.
    const Case cases[] = {
        {"on the button", button, light, false, true},
        {"on the page", {20.0F, 120.0F, 200.0F, 50.0F}, dark, false, true},
        {"across the button's edge", {150.0F, 20.0F, 200.0F, 50.0F}, dark, false, false},
        {"under a veil drawn before it", {20.0F, 120.0F, 200.0F, 50.0F}, dark, true, false},
        {"fading", button, {0.95F, 0.92F, 0.85F, 0.5F}, false, false},
    };
    SoftwareCanvas canvas(300, 200, SDL_Color{0, 0, 0, 255});
    {
        desktop::SdlRenderBackend backend(canvas.renderer(), font);
        ASSERT_TRUE(backend.ok());
        render::DrawList list;
        list.targetWidth = 300;
        list.targetHeight = 200;
        for (const Case& c : cases) {
            list.Clear();
            list.AddShape(Sprite::Rect, {0.0F, 0.0F, 300.0F, 200.0F}, page);
            list.AddShape(Sprite::RoundedRect, button, dark);
            // Added after the page and before the text, so the see-through veil is what lies
            // directly under the line.
            if (c.veiled) {
                list.AddShape(Sprite::Rect, {0.0F, 100.0F, 300.0F, 100.0F}, {0.0F, 0.0F, 0.0F, 0.3F});
            }
            // The case's name is also its text, so no case can meet a line that an earlier one had
            // laid.
            list.AddText(c.name, c.line, 16.0F, c.color, platform::TextAlignment::Center);
            // The count runs on through all the cases, so each one is judged by the difference
            // from here.
            const int before = backend.linesLaid();
            backend.Draw(list);
            EXPECT_EQ(backend.linesLaid(), before) << c.name << ": laid at its first drawing";
            backend.Draw(list);
            EXPECT_EQ(backend.linesLaid() - before, c.laid ? 1 : 0) << c.name;
        }
    }
}

} // namespace
