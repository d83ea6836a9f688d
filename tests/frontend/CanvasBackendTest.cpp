/*
 * Checks what the web drawing asks of the browser, by counting and inspecting the calls kept in
 * BrowserCallLog. The text cache and the shape images are first tried alone, for what they make,
 * reuse and drop; then whole draw lists go through CanvasRenderBackend. The log is shared, so it
 * has to be emptied before a test or case reads absolute counts or the first entry. Ageing in the
 * caches moves on with EndFrame, which the tests call by hand when they use a cache directly.
 */
#include "RecordingBrowserCalls.h"
#include "frontend/render/DrawList.h"
#include "frontend/web/CanvasRenderBackend.h"
#include "frontend/web/CanvasShapeImages.h"
#include "frontend/web/CanvasTextCache.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::Sprite;
using web::CanvasShapeImages;
using web::CanvasTextCache;

constexpr std::uint32_t WHITE = 0xFFFFFFU;
constexpr std::uint32_t RED = 0xFF0000U;

class CanvasBackend : public ::testing::Test {
protected:
    void SetUp() override { BrowserCallLog::Reset(); }
    static BrowserCallLog& Log() { return BrowserCallLog::Current(); }
};

// The line's text, pixel size and colour together form its key, so changing one of them makes a
// new line: four different keys, four texts made. An empty text or a size of 0 gives the id -1 and
// makes nothing, which is why the count stays at four.
TEST_F(CanvasBackend, TextLinesAreMadeOncePerTextSizeAndColour) {
    CanvasTextCache cache;
    const CanvasTextCache::Line first = cache.Get("Clear", 30, WHITE);
    EXPECT_EQ(cache.Get("Clear", 30, WHITE).id, first.id);
    EXPECT_NE(cache.Get("Clear", 30, RED).id, first.id);
    EXPECT_NE(cache.Get("Clear", 31, WHITE).id, first.id);
    EXPECT_NE(cache.Get("ご破算", 30, WHITE).id, first.id);
    EXPECT_EQ(Log().textsMade.size(), 4U);
    EXPECT_EQ(cache.Get("", 30, WHITE).id, -1);
    EXPECT_EQ(cache.Get("Clear", 0, WHITE).id, -1);
    EXPECT_EQ(Log().textsMade.size(), 4U);
}

TEST_F(CanvasBackend, TextLinesNotDrawnForAWhileAreDroppedAndTheirIdsReused) {
    CanvasTextCache cache;
    const int kept = cache.Get("kept", 30, WHITE).id;
    const int dropped = cache.Get("dropped", 30, WHITE).id;
    // "kept" is asked for before each EndFrame and so stays fresh, while "dropped" was last asked
    // for before the first one. The loop runs 61 frames past KEEP_FRAMES, so a drop that comes a
    // little late still counts.
    for (long frame = 0; frame <= CanvasTextCache::KEEP_FRAMES + 60; ++frame) {
        cache.Get("kept", 30, WHITE);
        cache.EndFrame();
    }
    EXPECT_EQ(Log().textsDropped, std::vector<int>{dropped});
    EXPECT_EQ(cache.size(), 1U);
    EXPECT_EQ(cache.Get("kept", 30, WHITE).id, kept);
    EXPECT_EQ(cache.Get("new", 30, WHITE).id, dropped);
    // "kept", "dropped" and "new" were each rendered once; asking for "kept" again after the drop
    // made nothing.
    EXPECT_EQ(cache.renders(), 3);
}

TEST_F(CanvasBackend, ShapeImagesAreTintedOncePerSizeAndColour) {
    CanvasShapeImages images;
    const CanvasShapeImages::Picked red = images.Pick(Sprite::Star, 40.0F, 40.0F, RED);
    // Heights 40 and 36 share one image, so a shape that changes size slightly needs no new one;
    // 100 is too large for 64 pixels and gets another.
    EXPECT_EQ(images.Pick(Sprite::Star, 36.0F, 36.0F, RED).id, red.id);
    // The smallest image at least as large as drawn: 64 pixels high for 40.
    EXPECT_EQ(red.height, 64);
    EXPECT_NE(images.Pick(Sprite::Star, 40.0F, 40.0F, WHITE).id, red.id);
    EXPECT_NE(images.Pick(Sprite::Star, 100.0F, 100.0F, RED).id, red.id);
    ASSERT_EQ(Log().imagesMade.size(), 3U);
    // The star's centre is covered: red, opaque.
    const auto centre = Log().imagesMade[0].centre;
    EXPECT_EQ((std::array<int, 4>{centre[0], centre[1], centre[2], centre[3]}),
              (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(CanvasBackend, ShapeImagesBeyondCapacityDropThoseNotDrawnForAWhile) {
    CanvasShapeImages images;
    // Fills the store exactly to CAPACITY, with the numbers 0, 1, 2 and so on as colours so that
    // no two are alike.
    for (std::uint32_t colour = 0; colour < CanvasShapeImages::CAPACITY; ++colour) {
        images.Pick(Sprite::Circle, 10.0F, 10.0F, colour);
    }
    for (long frame = 0; frame <= CanvasShapeImages::KEEP_FRAMES; ++frame) {
        images.Pick(Sprite::Circle, 10.0F, 10.0F, 0U);
        images.EndFrame();
    }
    // Age alone drops nothing here, even after KEEP_FRAMES + 1 frames. It takes the Pick of one
    // more colour, with the store full, to clear out the old images, which leaves colour 0 and the
    // new red.
    EXPECT_TRUE(Log().imagesDropped.empty());
    images.Pick(Sprite::Circle, 10.0F, 10.0F, RED);
    // Every colour but the one still drawn went; the next new one takes a freed id.
    const std::vector<int> dropped = Log().imagesDropped;
    EXPECT_EQ(dropped.size(), CanvasShapeImages::CAPACITY - 1);
    EXPECT_EQ(images.size(), 2U);
    const int next = images.Pick(Sprite::Circle, 10.0F, 10.0F, 0x0000FFU).id;
    EXPECT_NE(std::find(dropped.begin(), dropped.end(), next), dropped.end());
}

TEST_F(CanvasBackend, ASteadyFrameMakesNothingNew) {
    render::DrawList list;
    list.targetWidth = 720;
    list.targetHeight = 1280;
    list.AddShape(Sprite::Bead, {10.0F, 10.0F, 48.0F, 28.0F}, Color{0.36F, 0.23F, 0.13F, 1.0F});
    list.AddShape(Sprite::RoundedRect, {0.0F, 100.0F, 150.0F, 64.0F}, Color{0.2F, 0.1F, 0.1F, 1.0F});
    list.AddText("Clear", {0.0F, 100.0F, 150.0F, 64.0F}, 30.0F, Color{1.0F, 1.0F, 1.0F, 1.0F},
                 platform::TextAlignment::Center);
    web::CanvasRenderBackend backend;
    backend.Draw(list);
    const std::size_t images = Log().imagesMade.size();
    const std::size_t texts = Log().textsMade.size();
    // The bead and its sheen.
    EXPECT_EQ(images, 2U);
    EXPECT_EQ(texts, 1U);
    // Only this list is cleared, so the image draws below belong to the second frame alone, while
    // the rounded rectangles and texts are totals over both frames: one each per frame, two in
    // all.
    Log().imagesDrawn.clear();
    backend.Draw(list);
    EXPECT_EQ(Log().imagesMade.size(), images);
    EXPECT_EQ(Log().textsMade.size(), texts);
    EXPECT_EQ(Log().imagesDrawn.size(), 2U);
    EXPECT_EQ(Log().roundedRectsFilled, 2);
    EXPECT_EQ(Log().textsDrawn, 2);
}

TEST_F(CanvasBackend, FillsDrawTheirPartOfTheImage) {
    struct Case {
        platform::FillMethod method;
        float amount;
        // The drawn part as fractions of the image and of the rectangle: x, y, w, h.
        float part[4];
    };
    const Case cases[] = {
        {platform::FillMethod::Horizontal, 0.25F, {0.0F, 0.0F, 0.25F, 1.0F}},
        {platform::FillMethod::Vertical, 0.25F, {0.0F, 0.75F, 1.0F, 0.25F}},
        {platform::FillMethod::Horizontal, 1.5F, {0.0F, 0.0F, 1.0F, 1.0F}},
    };
    for (const Case& c : cases) {
        BrowserCallLog::Reset();
        render::DrawList list;
        const render::PixelRect rect{100.0F, 200.0F, 40.0F, 40.0F};
        list.AddFilledShape(Sprite::Star, rect, Color{1.0F, 1.0F, 0.0F, 0.5F}, c.method, c.amount);
        // A new backend for each case starts with no images, so the star is made again and
        // imagesMade[0] exists after the reset of the log.
        web::CanvasRenderBackend backend;
        backend.Draw(list);
        ASSERT_EQ(Log().imagesDrawn.size(), 1U);
        const BrowserCallLog::Draw& draw = Log().imagesDrawn[0];
        const float size = static_cast<float>(Log().imagesMade[0].height);
        EXPECT_FLOAT_EQ(draw.sx, c.part[0] * size);
        EXPECT_FLOAT_EQ(draw.sy, c.part[1] * size);
        EXPECT_FLOAT_EQ(draw.sw, c.part[2] * size);
        EXPECT_FLOAT_EQ(draw.sh, c.part[3] * size);
        EXPECT_FLOAT_EQ(draw.x, rect.x + c.part[0] * rect.w);
        EXPECT_FLOAT_EQ(draw.y, rect.y + c.part[1] * rect.h);
        EXPECT_FLOAT_EQ(draw.w, c.part[2] * rect.w);
        EXPECT_FLOAT_EQ(draw.h, c.part[3] * rect.h);
        // The colour's opacity is passed along with the draw call.
        EXPECT_FLOAT_EQ(draw.alpha, 0.5F);
    }
    BrowserCallLog::Reset();
    render::DrawList list;
    list.AddFilledShape(Sprite::Star, {0.0F, 0.0F, 40.0F, 40.0F}, Color{1.0F, 1.0F, 0.0F, 1.0F},
                        platform::FillMethod::Horizontal, 0.0F);
    list.AddFilledShape(Sprite::Circle, {0.0F, 0.0F, 40.0F, 40.0F}, Color{1.0F, 1.0F, 0.0F, 1.0F},
                        platform::FillMethod::Radial360, 0.3F);
    web::CanvasRenderBackend backend;
    backend.Draw(list);
    // An empty fill draws nothing; a radial one is swept by the page.
    EXPECT_TRUE(Log().imagesDrawn.empty());
    EXPECT_EQ(Log().radialsDrawn, 1);
}

} // namespace
