#pragma once

#include "frontend/desktop/ShapeTextures.h"
#include "frontend/desktop/TextCache.h"
#include "frontend/render/DrawList.h"
#include "platform/Color.h"

#include <SDL.h>
#include <array>
#include <string>

namespace desktop {

/// Draws a draw list with an SDL renderer: shapes from their anti-aliased textures (rounded
/// rectangles in nine pieces so that corners keep their radius, fills as clipped or swept geometry),
/// text from the text cache. Uses only fixed buffers per frame.
class SdlRenderBackend {
public:
    /// Colour of the letterbox bars around the layout.
    platform::Color clearColor{0.11F, 0.10F, 0.09F, 1.0F};
    /// Corner radius of rounded rectangles in world units, at most half the shorter side.
    float cornerRadius = 14.0F;

    SdlRenderBackend(SDL_Renderer* renderer, std::string fontPath);

    bool ok() const { return _shapes.ok(); }
    void Draw(const render::DrawList& list);
    TextCache& text() { return _text; }

private:
    struct Span {
        float from;
        float to;
    };

    void DrawShape(const render::DrawCommand& command, float pixelsPerUnit);
    void DrawText(const render::DrawList& list, const render::DrawCommand& command);
    /// Draws a grid of nx * ny quads: columns at xs with texture coordinates us, rows at ys with vs,
    /// clipped to `clip`.
    void DrawGrid(SDL_Texture* texture, const float* xs, const float* us, int nx, const float* ys,
                  const float* vs, int ny, const render::PixelRect& clip, SDL_Color color);
    void DrawRadial(SDL_Texture* texture, const render::PixelRect& rect, float amount, SDL_Color color);

    SDL_Renderer* _renderer;
    ShapeTextures _shapes;
    TextCache _text;
    std::array<SDL_Vertex, 160> _vertices{};
    std::array<int, 240> _indices{};
};

} // namespace desktop
