#include "SampleDrawList.h"
#include "frontend/desktop/OffscreenRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

/// An RGB image read from a PNG file; empty when it cannot be read.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    static Image Read(const std::string& path) {
        Image image;
        int channels = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
        if (pixels != nullptr) {
            image.rgb.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 3);
            stbi_image_free(pixels);
        }
        return image;
    }

    const unsigned char* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

int ChannelDistance(const unsigned char* a, const unsigned char* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

/// How far the colours around a pixel spread: large on an edge, small inside a flat area.
int Contrast(const Image& image, int x, int y) {
    int spread = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = std::clamp(x + dx, 0, image.width - 1);
            const int ny = std::clamp(y + dy, 0, image.height - 1);
            spread = std::max(spread, ChannelDistance(image.At(x, y), image.At(nx, ny)));
        }
    }
    return spread;
}

struct Comparison {
    /// Pixels that changed where the reference is flat, which smoothing edges cannot explain.
    int flatChanged = 0;
    /// Pixels that changed by more than a faint shade anywhere.
    int strongChanged = 0;
    /// Pixels of the reference on a marked edge.
    int edges = 0;
};

Comparison Compare(const Image& reference, const Image& shot) {
    constexpr int FAINT = 12;
    constexpr int STRONG = 32;
    Comparison result;
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const int distance = ChannelDistance(reference.At(x, y), shot.At(x, y));
            const int contrast = Contrast(reference, x, y);
            result.flatChanged += distance > std::max(FAINT, contrast) ? 1 : 0;
            result.strongChanged += distance > STRONG ? 1 : 0;
            result.edges += contrast > STRONG ? 1 : 0;
        }
    }
    return result;
}

// The reference is the sample frame as drawn before the shapes were drawn from textures made at
// their size: the drawing may smooth edges differently, and change nothing else.
TEST(DrawingLook, SampleFrameMatchesTheReferenceUpToEdgeSmoothing) {
    desktop::OffscreenRenderer renderer(450, 800, "no font needed");
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    render::DrawList list;
    sample::BuildDrawList(list);
    renderer.Draw(list);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("soroban-look-" + std::to_string(getpid()) + ".png"))
            .string();
    ASSERT_TRUE(renderer.WritePng(path));
    const Image shot = Image::Read(path);
    std::filesystem::remove(path);
    const Image reference = Image::Read(SOROBAN_RENDER_FIXTURES "/sample-450x800.png");
    ASSERT_FALSE(reference.rgb.empty());
    ASSERT_EQ(shot.width, reference.width);
    ASSERT_EQ(shot.height, reference.height);

    const Comparison comparison = Compare(reference, shot);
    EXPECT_EQ(comparison.flatChanged, 0);
    // Smoothing differently changes a few pixels of some edges; a shape moved by a whole pixel
    // changes most of its edge.
    EXPECT_LE(comparison.strongChanged, comparison.edges / 10) << comparison.edges << " edge pixels";
}

} // namespace
