#pragma once

#include "frontend/render/ShapeMask.h"
#include "frontend/render/ShapeSizes.h"
#include "platform/ui/Image.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace web {

/// The page's images of every shape, as the desktop keeps its textures: for each sprite the chain of
/// render::ShapeSizes. A canvas cannot tint an image as it draws it, so each image is kept per colour: masks
/// are made once when a size is first needed, and tinted copies are handed to the page when a colour is first
/// drawn at that size.
class CanvasShapeImages {
public:
    /// Tinted images kept before those not drawn for a while are dropped.
    static constexpr std::size_t CAPACITY = 256;
    static constexpr long KEEP_FRAMES = 300;

    struct Picked {
        int id = -1;
        int width = 0;
        int height = 0;
    };

    /// The image of `sprite` in `rgb` (0xRRGGBB) best suited to drawing it width x height pixels large.
    Picked Pick(platform::Sprite sprite, float width, float height, std::uint32_t rgb);
    /// The untinted sheen drawn over a bead.
    Picked PickBeadHighlight(float width, float height);
    void EndFrame();

    std::size_t size() const { return _images.size(); }

private:
    struct Entry {
        Picked image;
        long lastUsed = 0;
    };

    static constexpr int SPRITES = static_cast<int>(platform::Sprite::Pill) + 1;
    /// The highlight is kept as one more sprite after the last.
    static constexpr int HIGHLIGHT = SPRITES;

    const render::ShapeMask& MaskOf(int sprite, int level);
    Picked Find(int sprite, int level, std::uint32_t rgb, bool tinted);
    void DropStale();

    std::array<std::array<render::ShapeMask, render::ShapeSizes::LEVELS>, SPRITES + 1> _masks{};
    std::unordered_map<std::uint64_t, Entry> _images;
    std::vector<std::uint8_t> _tinted;
    std::vector<int> _freeIds;
    int _nextId = 0;
    long _frame = 0;
};

} // namespace web
