/*
 * Tries heights 16, 32, 64, 128 and 256 in turn: aspect 2 at 100 x 40 gives level 2, as 64 covers
 * 40 and 128 covers 100.
 */
#include "frontend/render/ShapeSizes.h"

namespace render {

int ShapeSizes::LevelFor(int aspect, float width, float height) {
    for (int level = 0; level < LEVELS; ++level) {
        const int size = SMALLEST << level;
        if (static_cast<float>(size) >= height && static_cast<float>(size * aspect) >= width) {
            return level;
        }
    }
    return LEVELS - 1;
}

int ShapeSizes::HeightOf(platform::Sprite sprite, int level) {
    return sprite == platform::Sprite::Rect ? 4 : SMALLEST << level;
}

} // namespace render
