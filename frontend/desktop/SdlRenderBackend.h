#pragma once

#include "frontend/desktop/BackedLines.h"
#include "frontend/desktop/DamageRects.h"
#include "frontend/desktop/Occluders.h"
#include "frontend/desktop/ShapeTextures.h"
#include "frontend/desktop/SolidFills.h"
#include "frontend/desktop/TextCache.h"
#include "frontend/render/DrawGeometry.h"
#include "frontend/render/DrawList.h"
#include "platform/Color.h"

#include <SDL.h>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace desktop {

/// Draws a draw list with an SDL renderer. Shapes are copied unscaled and untinted from textures made
/// at their size on screen and in their colour; rounded rectangles are solid fills with the four
/// quarters of a disc for corners. Partly filled shapes are stretched from their anti-aliased
/// textures as clipped or swept geometry; text comes from the text cache, and in software, where
/// a line lies on one solid colour, from the line laid onto it. Fills on whole pixels leave out
/// what larger opaque shapes drawn later paint over. Uses only fixed buffers per frame.
class SdlRenderBackend {
public:
    /// Colour of the letterbox bars around the layout.
    platform::Color clearColor = render::BAR_COLOR;
    /// Corner radius of rounded rectangles in world units, at most half the shorter side.
    float cornerRadius = render::CORNER_RADIUS;

    SdlRenderBackend(SDL_Renderer* renderer, std::string fontPath);
    /// Text rendered by `lines`, started before the renderer was made; no text without it.
    SdlRenderBackend(SDL_Renderer* renderer, std::unique_ptr<LineRasterizer> lines);

    bool ok() const { return _shapes.ok(); }
    void Draw(const render::DrawList& list);
    /// Draws `list` over `shown`, the list whose picture the target holds, painting again only
    /// where the two differ when the target keeps its pixels between frames (software): the
    /// picture is the same to the pixel as Draw(list) would make. Draws whole where the two differ
    /// in size or number of commands, or where the changes cover much of the target. False when
    /// nothing needed painting.
    bool DrawChanges(const render::DrawList& list, const render::DrawList& shown);
    /// Whether the last DrawChanges painted only its damage.
    bool lastDrawPartial() const { return _lastDrawPartial; }
    /// How many text lines have been laid onto their backdrops so far.
    int linesLaid() const { return _backed.made(); }
    /// Where the last list's text commands put their lines, in target pixels, by command index; an
    /// empty rectangle for other commands and for a line that could not be rendered.
    const std::vector<SDL_Rect>& drawnLines() const { return _lines; }

private:
    /// Fan steps of a radial fill: 1/64 turn lands on the square's corners.
    static constexpr int FAN_STEPS = 64;
    /// Commands looked back over for what lies under a text line; a line is placed soon after
    /// the shape it is drawn on.
    static constexpr std::size_t BACKDROP_LOOKBACK = 64;
    /// Changes over more than 1/DAMAGE_SHARE_FOR_WHOLE of the target are drawn whole: painting the
    /// damage rectangle by rectangle would cost about as much.
    static constexpr long DAMAGE_SHARE_FOR_WHOLE = 2;

    /// Paints the target where the first command, when it is an opaque page fill, leaves it bare.
    void ClearAround(const render::DrawList& list);
    /// Starts rendering the frame's lines that are not kept, to have them rendered while the
    /// frame's shapes are drawn.
    void AskForLines(const render::DrawList& list);
    void FindOccluders(const render::DrawList& list);
    /// The parts of `command` it paints solid and opaque: none, its rectangle, or a rounded box's cross.
    int SolidParts(const render::DrawCommand& command, float pixelsPerUnit,
                   std::array<SDL_Rect, 2>& parts) const;
    /// Fills what no later occluder hides of `fill` in `color`, blended unless it is opaque.
    void FillVisible(const SDL_Rect& fill, SDL_Color color);
    /// The whole-pixel box of a rounded rectangle or pill; returns its corner radius in pixels.
    int RoundedBox(const render::DrawCommand& command, float pixelsPerUnit, SDL_Rect& box) const;
    void DrawShape(const render::DrawCommand& command, float pixelsPerUnit);
    /// `c` is the corner radius in whole pixels, at most half the box's shorter side.
    void DrawRoundedRect(const SDL_Rect& box, const SDL_Rect& clip, int c, SDL_Color color);
    /// Draws the command at `_command`.
    void DrawCommandAt(const render::DrawList& list);
    /// Finds the line of a text command and where it goes, kept in `_lines`; a null texture when
    /// there is none.
    TextCache::Line PlaceLine(const render::DrawList& list, const render::DrawCommand& command);
    void DrawLine(const render::DrawList& list, const render::DrawCommand& command,
                  const TextCache::Line& line);
    /// Every pixel the command at `index` of `list` may paint, with its line's place from `lines`.
    static SDL_Rect Bounds(const render::DrawList& list, std::size_t index,
                           const std::vector<SDL_Rect>& lines);
    /// Gathers where `list` differs from `shown` into `_damage`; false when a partial redraw
    /// cannot make the same picture.
    bool FindDamage(const render::DrawList& list, const render::DrawList& shown);
    /// Whether every pixel of `rect` holds the colour of one opaque shape drawn before the current
    /// command, written to `backdrop`.
    bool BackdropOf(const render::DrawList& list, const SDL_Rect& rect, SDL_Color& backdrop) const;
    /// Draws `texture` stretched over `rect`, cut to `clip`.
    void DrawClipped(SDL_Texture* texture, const render::PixelRect& rect, const render::PixelRect& clip,
                     SDL_Color color);
    void DrawRadial(SDL_Texture* texture, const render::PixelRect& rect, float amount, SDL_Color color);

    SDL_Renderer* _renderer;
    SolidFills _fills;
    ShapeTextures _shapes;
    TextCache _text;
    BackedLines _backed;
    Occluders _occluders;
    /// Where each text command of the frame drawn so far put its line; empty for other commands.
    std::vector<SDL_Rect> _lines;
    /// The same for the frame drawn before, and the lines of the frame that a partial redraw
    /// placed before drawing.
    std::vector<SDL_Rect> _shownLines;
    std::vector<TextCache::Line> _placed;
    DamageRects _damage;
    bool _lastDrawPartial = false;
    /// Index of the command being drawn.
    std::size_t _command = 0;
    std::array<SDL_Vertex, FAN_STEPS + 3> _vertices{};
    std::array<int, static_cast<std::size_t>(FAN_STEPS + 1) * 3> _indices{};
};

} // namespace desktop
