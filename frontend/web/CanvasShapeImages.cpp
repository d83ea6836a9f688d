/*
 * Keeps shape images in two stages: masks per sprite and level, held as long as this object, and
 * copies per colour, handed to the page under integer ids. Pick and PickBeadHighlight choose a
 * level and go through Find, which returns a kept image or builds one from its mask. Each find
 * stamps the entry with the current frame, and DropStale judges age by that stamp.
 */
#include "frontend/web/CanvasShapeImages.h"

#include "frontend/web/BrowserCalls.h"

namespace web {

const render::ShapeMask& CanvasShapeImages::MaskOf(int sprite, int level) {
    render::ShapeMask& mask = _masks[static_cast<std::size_t>(sprite)][static_cast<std::size_t>(level)];
    // Empty pixels mark a mask not made yet, so each slot is filled on its first request.
    if (mask.rgba.empty()) {
        using render::ShapeSizes;
        if (sprite == HIGHLIGHT) {
            const int height = ShapeSizes::HeightOf(platform::Sprite::Bead, level);
            mask = render::ShapeMask::MakeBeadHighlight(height * 2, height, ShapeSizes::SamplesFor(height));
        } else {
            const auto shape = static_cast<platform::Sprite>(sprite);
            const int size = ShapeSizes::HeightOf(shape, level);
            mask = render::ShapeMask::Make(shape, size * render::ShapeMask::AspectOf(shape), size,
                                           ShapeSizes::SamplesFor(size));
        }
    }
    return mask;
}

CanvasShapeImages::Picked CanvasShapeImages::Find(int sprite, int level, std::uint32_t rgb, bool tinted) {
    // Colour takes the low 24 bits, level starts at bit 32 and sprite at bit 40: sprite 3, level
    // 2, 0xFF8000 gives 0x030200FF8000.
    const std::uint64_t key = (static_cast<std::uint64_t>(sprite) << 40) |
                              (static_cast<std::uint64_t>(level) << 32) | (rgb & 0xFFFFFFU);
    if (auto found = _images.find(key); found != _images.end()) {
        found->second.lastUsed = _frame;
        return found->second.image;
    }
    const render::ShapeMask& mask = MaskOf(sprite, level);
    // Tinting works on a copy, as the mask must stay uncoloured for the next colour.
    _tinted.assign(mask.rgba.begin(), mask.rgba.end());
    if (tinted) {
        const unsigned tint[3] = {(rgb >> 16) & 0xFFU, (rgb >> 8) & 0xFFU, rgb & 0xFFU};
        for (std::size_t i = 0; i < _tinted.size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                // Adding 127 rounds to nearest: 200 * 130 / 255 gives 102, not 101. The fourth
                // byte, alpha, is left alone.
                _tinted[i + c] = static_cast<std::uint8_t>((_tinted[i + c] * tint[c] + 127U) / 255U);
            }
        }
    }
    int id = _nextId;
    if (!_freeIds.empty()) {
        id = _freeIds.back();
        _freeIds.pop_back();
    } else {
        ++_nextId;
    }
    soroban_canvas_make_image(id, _tinted.data(), mask.width, mask.height);
    const Picked picked{id, mask.width, mask.height};
    _images.emplace(key, Entry{picked, _frame});
    // The new entry has age 0 and survives the sweep. If the others are recent too, the map stays
    // above CAPACITY.
    if (_images.size() > CAPACITY) {
        DropStale();
    }
    return picked;
}

CanvasShapeImages::Picked CanvasShapeImages::Pick(platform::Sprite sprite, float width, float height,
                                                  std::uint32_t rgb) {
    const int index = static_cast<int>(sprite);
    // Also keeps callers off the HIGHLIGHT row; the id of -1 returned here tells them to draw
    // nothing.
    if (index < 0 || index >= SPRITES) {
        return {};
    }
    return Find(index, render::ShapeSizes::LevelFor(render::ShapeMask::AspectOf(sprite), width, height), rgb,
                true);
}

CanvasShapeImages::Picked CanvasShapeImages::PickBeadHighlight(float width, float height) {
    // With tinting off, the white serves only as part of the key.
    return Find(
        HIGHLIGHT,
        render::ShapeSizes::LevelFor(render::ShapeMask::AspectOf(platform::Sprite::Bead), width, height),
        0xFFFFFFU, false);
}

void CanvasShapeImages::DropStale() {
    for (auto it = _images.begin(); it != _images.end();) {
        // An entry last used 300 frames ago stays; at 301 it goes, and its id becomes free for
        // reuse.
        if (_frame - it->second.lastUsed > KEEP_FRAMES) {
            soroban_canvas_drop_image(it->second.image.id);
            _freeIds.push_back(it->second.image.id);
            it = _images.erase(it);
        } else {
            ++it;
        }
    }
}

void CanvasShapeImages::EndFrame() {
    ++_frame;
}

} // namespace web
