/*
 * Paints a draw list through an SDL renderer, either whole or only inside the rectangles where it
 * differs from the list shown before. Both ways ask for the text lines, record the opaque shapes
 * as occluders, clear what the page leaves bare and then paint the commands in list order. The
 * member _command names the command at hand: occluder cuts, line places and backdrop lookups all
 * go by it, so it must be set before any of those helpers runs. The line places of one drawing are
 * kept for the next comparison, so DrawChanges must be given the list that was drawn last.
 */
#include "frontend/desktop/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace desktop {
namespace {

// Out-of-range values are clamped and the rest rounded: 0.5 gives 128. Whether a colour counts as
// opaque or invisible is decided on this byte, so an alpha of 0.999 is opaque and one of 0.001 is
// nothing.
Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(platform::Color color) {
    return SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The modulation stays on a texture until it is set again, so a cached texture is tinted before
// each copy that relies on it.
void Tint(SDL_Texture* texture, SDL_Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

/// A rectangle placed as SDL's software renderer places a stretched copy: corner and size cut to
/// whole pixels. Shapes drawn at their own size keep the place they had when they were stretched.
SDL_Rect Truncate(const render::PixelRect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(1, static_cast<int>(rect.w)),
            std::max(1, static_cast<int>(rect.h))};
}

/// A rectangle with its edges moved to the nearest whole pixels.
SDL_Rect Snap(const render::PixelRect& rect) {
    // The far edge is rounded by itself, not the size, so rectangles that share an edge still
    // share it afterwards. With x 10.4 and w 5.3 the edges land on 10 and 16, and a neighbour
    // starting at 15.7 starts at 16 too. A thin rectangle may end up with no width.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
            static_cast<int>(std::lround(rect.y + rect.h)) - top};
}

bool IsWhole(float value) {
    return value == std::floor(value);
}

/// Whether a command paints its whole rectangle, or its rounded box, opaquely.
bool PaintsOpaquely(const render::DrawCommand& command) {
    using platform::Sprite;
    return command.kind == render::CommandKind::Shape && !command.filled && ToByte(command.color.a) == 255 &&
           (command.sprite == Sprite::Rect || command.sprite == Sprite::RoundedRect ||
            command.sprite == Sprite::Pill);
}

/// The pixels a fill of `rect` paints for certain, whether the renderer cuts its corner and size to
/// whole pixels (software) or takes the pixels whose centres it covers (hardware).
SDL_Rect SurelyFilled(const render::PixelRect& rect) {
    // Takes the pixels both ways of rounding agree on. For start 10.6 and size 5.5, software fills
    // 10 to 14 and hardware 11 to 15; from is 11 and to is min(16, 15) = 15, which leaves 11 to
    // 14. A very thin rectangle may give a size of zero or less.
    const auto inner = [](float start, float size, int& from, int& to) {
        from = static_cast<int>(std::ceil(start));
        to = std::min(static_cast<int>(std::floor(start + size)),
                      static_cast<int>(start) + std::max(1, static_cast<int>(size)));
    };
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    inner(rect.x, rect.w, left, right);
    inner(rect.y, rect.h, top, bottom);
    return {left, top, right - left, bottom - top};
}

/// Every pixel any drawing of `rect` may touch, whichever way the renderer rounds it.
SDL_Rect Around(const render::PixelRect& rect) {
    // One pixel is added beyond the outward rounding on each side: x 10.2 and w 5.5 give 9 up to
    // 17, exclusive. Too large merely repaints more, while too small would leave stale pixels
    // behind.
    const int left = static_cast<int>(std::floor(rect.x)) - 1;
    const int top = static_cast<int>(std::floor(rect.y)) - 1;
    return {left, top, static_cast<int>(std::ceil(rect.x + rect.w)) + 1 - left,
            static_cast<int>(std::ceil(rect.y + rect.h)) + 1 - top};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// Whether SDL draws the command by stretching a texture: partly filled shapes other than plain and
/// rounded rectangles, and radial fills.
bool IsStretched(const render::DrawCommand& command) {
    using platform::Sprite;
    if (command.kind != render::CommandKind::Shape || !command.filled) {
        return false;
    }
    return command.fillMethod == platform::FillMethod::Radial360 ||
           (command.sprite != Sprite::Rect && command.sprite != Sprite::RoundedRect &&
            command.sprite != Sprite::Pill);
}

/// Whether the two commands draw the same, wherever their lists keep their texts.
bool SameLook(const render::DrawList& list, const render::DrawCommand& command, const render::DrawList& other,
              const render::DrawCommand& otherCommand) {
    return command.kind == otherCommand.kind && command.rect == otherCommand.rect &&
           command.color == otherCommand.color && command.sprite == otherCommand.sprite &&
           command.filled == otherCommand.filled && command.fillMethod == otherCommand.fillMethod &&
           command.fillAmount == otherCommand.fillAmount && command.textSize == otherCommand.textSize &&
           command.alignment == otherCommand.alignment && list.TextOf(command) == other.TextOf(otherCommand);
}

} // namespace

// An empty path passes on no rasterizer at all. The path is tested before it is moved from, as the
// condition is evaluated first.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::string fontPath)
    : SdlRenderBackend(renderer, fontPath.empty()
                                     ? nullptr
                                     : std::make_unique<LineRasterizer>(std::move(fontPath),
                                                                        LineRasterizer::DefaultThreads())) {}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::unique_ptr<LineRasterizer> lines)
    : _renderer(renderer), _fills(renderer), _shapes(renderer), _text(renderer, std::move(lines)),
      _backed(renderer) {}

void SdlRenderBackend::Draw(const render::DrawList& list) {
    AskForLines(list);
    FindOccluders(list);
    ClearAround(list);
    // The old rectangles move to _shownLines and the new list starts with empty ones. An empty
    // rectangle intersects nothing, so a text that is never placed has no extent in later overlap
    // tests.
    std::swap(_lines, _shownLines);
    _lines.assign(list.commands().size(), SDL_Rect{});
    // With _placed empty, DrawCommandAt fetches and places each text when its turn comes.
    _placed.clear();
    for (_command = 0; _command < list.commands().size(); ++_command) {
        DrawCommandAt(list);
    }
    _text.EndFrame();
}

void SdlRenderBackend::DrawCommandAt(const render::DrawList& list) {
    const render::DrawCommand& command = list.commands()[_command];
    // A fade's first frames come at an alpha too small for a byte: blended, they would leave every
    // pixel as it was, at the full cost of a blend.
    if (ToByte(command.color.a) == 0) {
        return;
    }
    if (command.kind == render::CommandKind::Shape) {
        DrawShape(command, list.pixelsPerUnit);
    } else if (_placed.empty()) {
        DrawLine(list, command, PlaceLine(list, command));
    } else {
        // In a partial draw FindDamage has already placed the lines, as their bounds were needed
        // to find the damage; one command may then be drawn for several rectangles without being
        // placed again.
        DrawLine(list, command, _placed[_command]);
    }
}

// Returns whether anything was painted. Lists that look the same leave the target untouched and
// give false, and _lastDrawPartial is then false as well.
bool SdlRenderBackend::DrawChanges(const render::DrawList& list, const render::DrawList& shown) {
    _lastDrawPartial = false;
    // A refusal may come after FindDamage has already swapped _lines and filled _placed. Draw sets
    // both up anew, so nothing of the attempt carries over.
    if (!FindDamage(list, shown)) {
        Draw(list);
        return true;
    }
    if (_damage.empty()) {
        return false;
    }
    _lastDrawPartial = true;
    // Every rectangle is built up again from the page, because blended shapes and text need fresh
    // pixels beneath them. The clip keeps a command that reaches outside the rectangle from being
    // blended a second time onto pixels that are still good.
    for (const SDL_Rect& rect : _damage.rects()) {
        SDL_RenderSetClipRect(_renderer, &rect);
        ClearAround(list);
        for (_command = 0; _command < list.commands().size(); ++_command) {
            const SDL_Rect bounds = Bounds(list, _command, _lines);
            if (SDL_HasIntersection(&bounds, &rect) == SDL_TRUE) {
                DrawCommandAt(list);
            }
        }
    }
    // Without this the clip would stay on the renderer and confine whatever is drawn next.
    SDL_RenderSetClipRect(_renderer, nullptr);
    _placed.clear();
    _text.EndFrame();
    return true;
}

// Decides whether a partial draw is possible and worth it, and if so leaves the areas to repaint
// in _damage. On true, _lines and _placed also hold this list's texts, ready for DrawCommandAt.
bool SdlRenderBackend::FindDamage(const render::DrawList& list, const render::DrawList& shown) {
    const auto& commands = list.commands();
    const auto& before = shown.commands();
    // The page's first command must paint the page and SDL_RenderClear, used without one, ignores
    // the clip; a target that loses its pixels at each present is drawn whole.
    const bool page = !commands.empty() && commands.front().kind == render::CommandKind::Shape &&
                      commands.front().sprite == platform::Sprite::Rect && !commands.front().filled &&
                      ToByte(commands.front().color.a) == 255;
    // Commands are compared by their index, so both lists must have equally many, and a change of
    // size or scale would move nearly everything. The last test makes sure that the kept line
    // places can belong to the shown list.
    if (!_fills.tiled() || !page || commands.size() != before.size() ||
        list.targetWidth != shown.targetWidth || list.targetHeight != shown.targetHeight ||
        list.pixelsPerUnit != shown.pixelsPerUnit || _lines.size() != before.size()) {
        return false;
    }
    AskForLines(list);
    FindOccluders(list);
    // From here _shownLines holds where the shown list put its texts, and _lines is filled with
    // the new places. Both are needed below, for the old and the new bounds.
    std::swap(_lines, _shownLines);
    _lines.assign(commands.size(), SDL_Rect{});
    _placed.assign(commands.size(), TextCache::Line{});
    // The loop runs on the member because PlaceLine stores its rectangle under _command.
    for (_command = 0; _command < commands.size(); ++_command) {
        const render::DrawCommand& command = commands[_command];
        if (command.kind == render::CommandKind::Text && ToByte(command.color.a) != 0) {
            _placed[_command] = PlaceLine(list, command);
        }
    }
    _damage.Clear(list.targetWidth, list.targetHeight);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!SameLook(list, commands[i], shown, before[i])) {
            // Both places are damaged: the old one has to show again what lay beneath, the new one
            // has to receive the command. A shape moved from x 10 to x 50 needs both repainted.
            _damage.Add(Bounds(shown, i, _shownLines));
            _damage.Add(Bounds(list, i, _lines));
        }
    }
    // Stretched copies are placed by SDL from their whole rectangle, which a clip moves by a pixel
    // now and then: one that the damage reaches is painted whole.
    for (bool grew = !_damage.empty(); grew;) {
        // The passes repeat until one changes nothing, since damage grown to take in one stretched
        // shape may now reach another that was passed over earlier.
        grew = false;
        for (const render::DrawCommand& command : commands) {
            if (IsStretched(command) && _damage.Swallow(Around(command.rect))) {
                grew = true;
            }
        }
    }
    // The total is weighed against the target: once the damage times the constant reaches the
    // whole area, drawing whole is chosen instead. Were the constant 2, that would be from half
    // the target on. No damage at all passes the test, and DrawChanges then returns early.
    return _damage.Area() * DAMAGE_SHARE_FOR_WHOLE < static_cast<long>(list.targetWidth) * list.targetHeight;
}

// A text's rectangle is just the box it is aligned in, so its extent comes from the recorded
// places. The caller must pass the places that belong to the same list, _shownLines for the shown
// one.
SDL_Rect SdlRenderBackend::Bounds(const render::DrawList& list, std::size_t index,
                                  const std::vector<SDL_Rect>& lines) {
    const render::DrawCommand& command = list.commands()[index];
    return command.kind == render::CommandKind::Text ? lines[index] : Around(command.rect);
}

void SdlRenderBackend::AskForLines(const render::DrawList& list) {
    for (const render::DrawCommand& command : list.commands()) {
        if (command.kind == render::CommandKind::Text && ToByte(command.color.a) != 0) {
            // Text, rounded size and colour must be worked out just as PlaceLine does for Get, or
            // the lines asked for are not the ones fetched later.
            _text.Ask(list.TextOf(command), static_cast<int>(std::lround(command.textSize)),
                      ToSdl(command.color));
        }
    }
}

// Writes the snapped box and returns its corner radius in whole pixels. The radius is held to half
// the shorter side, so that opposite corners never overlap: a 40 by 20 box asking for 15 gets 10.
int SdlRenderBackend::RoundedBox(const render::DrawCommand& command, float pixelsPerUnit,
                                 SDL_Rect& box) const {
    const float radius = render::CornerRadiusOf(command, cornerRadius, pixelsPerUnit);
    box = Snap(command.rect);
    return std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(box.w, box.h) / 2);
}

// Returns how many entries of parts were written; the others are left unset and must not be read.
int SdlRenderBackend::SolidParts(const render::DrawCommand& command, float pixelsPerUnit,
                                 std::array<SDL_Rect, 2>& parts) const {
    if (!PaintsOpaquely(command)) {
        return 0;
    }
    if (command.sprite == platform::Sprite::Rect) {
        parts[0] = SurelyFilled(command.rect);
        return 1;
    }
    // A rounded box is solid in the cross its corners leave.
    SDL_Rect box;
    const int c = RoundedBox(command, pixelsPerUnit, box);
    // A 100 by 40 box with corners of 8 gives a band of 100 by 24 and one of 84 by 40. They
    // overlap in the middle, which does no harm, as each is solid by itself.
    parts[0] = {box.x, box.y + c, box.w, box.h - 2 * c};
    parts[1] = {box.x + c, box.y, box.w - 2 * c, box.h};
    return 2;
}

void SdlRenderBackend::FindOccluders(const render::DrawList& list) {
    _occluders.Clear();
    const auto& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::array<SDL_Rect, 2> parts;
        const int count = SolidParts(commands[i], list.pixelsPerUnit, parts);
        for (int p = 0; p < count; ++p) {
            // The index goes along because an occluder hides only what is drawn before it.
            _occluders.Add(i, parts[static_cast<std::size_t>(p)]);
        }
    }
}

void SdlRenderBackend::FillVisible(const SDL_Rect& fill, SDL_Color color) {
    Occluders::Pieces pieces;
    const int count = _occluders.Visible(_command, fill, pieces);
    // Later shapes cover the whole fill, so there is nothing to paint.
    if (count == 0) {
        return;
    }
    if (color.a == 255) {
        _fills.Fill(pieces.data(), count, color);
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(_renderer, pieces.data(), count);
}

void SdlRenderBackend::ClearAround(const render::DrawList& list) {
    const SDL_Color clear = ToSdl(clearColor);
    const auto& commands = list.commands();
    const bool page = !commands.empty() && commands.front().kind == render::CommandKind::Shape &&
                      commands.front().sprite == platform::Sprite::Rect && !commands.front().filled &&
                      ToByte(commands.front().color.a) == 255;
    int width = 0;
    int height = 0;
    // The output size is asked for only when there is a page to clear around. Without a page, or
    // without a known size, the whole target is cleared.
    if (!page || SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(_renderer);
        return;
    }
    // The bars reach into the page's edge pixels, which the page then paints as far as it covers them.
    const render::PixelRect& r = commands.front().rect;
    // A page from x 100.4 to 700.4 on a target 800 wide gives left 101 and right 700. The lower
    // bound of right is left, so a page lying off the target still gives bars that neither overlap
    // nor have a negative size.
    const int left = std::clamp(static_cast<int>(std::ceil(r.x)), 0, width);
    const int right = std::clamp(static_cast<int>(std::floor(r.x + r.w)), left, width);
    const int top = std::clamp(static_cast<int>(std::ceil(r.y)), 0, height);
    const int bottom = std::clamp(static_cast<int>(std::floor(r.y + r.h)), top, height);
    const std::array<SDL_Rect, 4> bars{{{0, 0, width, top},
                                        {0, bottom, width, height - bottom},
                                        {0, top, left, bottom - top},
                                        {right, top, width - right, bottom - top}}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            _fills.Fill(&bar, 1, clear);
        }
    }
}

void SdlRenderBackend::DrawShape(const render::DrawCommand& command, float pixelsPerUnit) {
    using platform::FillMethod;
    using platform::Sprite;
    const render::PixelRect& r = command.rect;
    const SDL_Color color = ToSdl(command.color);
    // A radial fill overrides the sprite's own path below: even a plain rectangle is then drawn as
    // a textured fan.
    const bool radial = command.filled && command.fillMethod == FillMethod::Radial360;

    const render::PixelRect clip = render::ShownPart(command);

    if ((command.sprite == Sprite::RoundedRect || command.sprite == Sprite::Pill) && !radial) {
        SDL_Rect box;
        const int c = RoundedBox(command, pixelsPerUnit, box);
        // The box and its corners come from the whole rectangle and the fill's cut only from clip,
        // so a partly filled pill is cut off rather than squeezed into a smaller pill.
        DrawRoundedRect(box, Snap(clip), c, color);
        return;
    }

    if (command.sprite == Sprite::Rect && !radial) {
        // A plain fill: much cheaper than stretching a texture, above all in software.
        const bool whole = IsWhole(clip.x) && IsWhole(clip.y) && IsWhole(clip.w) && IsWhole(clip.h);
        if (whole) {
            // On whole pixels a fill can be cut around what later shapes hide, as it lands the same
            // on every renderer.
            FillVisible({static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                         static_cast<int>(clip.h)},
                        color);
        } else if (_fills.tiled()) {
            // The software renderer lands any other fill on its corner and size cut to whole pixels.
            FillVisible(Truncate(clip), color);
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
            const SDL_FRect fill{clip.x, clip.y, clip.w, clip.h};
            SDL_RenderFillRectF(_renderer, &fill);
        }
        return;
    }

    if (!command.filled) {
        // Made at the size they are drawn and in their colour: one unscaled, untinted copy each.
        const SDL_Rect box = Truncate(r);
        if (SDL_Texture* texture = _shapes.Exact(command.sprite, box.w, box.h, color)) {
            // The texture already has the colour, so white leaves it as it is and only the alpha
            // is applied. A fading shape thus needs no new texture for each step.
            Tint(texture, SDL_Color{255, 255, 255, color.a});
            SDL_RenderCopy(_renderer, texture, nullptr, &box);
        }
        return;
    }

    // Pick is given no colour; the tint comes from the vertices that DrawRadial and DrawClipped
    // build.
    SDL_Texture* texture = _shapes.Pick(command.sprite, r.w, r.h);
    if (texture == nullptr) {
        return;
    }
    if (radial) {
        DrawRadial(texture, r, command.fillAmount, color);
    } else {
        DrawClipped(texture, r, clip, color);
    }
}

// Three bands and four disc quarters cover the box without overlapping, so a translucent colour is
// blended once per pixel. A 100 by 40 box with c 8 has bands of 84 by 8, 100 by 24 and 84 by 8.
// When c is 0 the outer two are empty and drop out at the intersection.
void SdlRenderBackend::DrawRoundedRect(const SDL_Rect& box, const SDL_Rect& clip, int c, SDL_Color color) {
    const int right = box.x + box.w;
    const int bottom = box.y + box.h;
    // Bands rather than columns: a fill costs per row as well as per pixel.
    const std::array<SDL_Rect, 3> fills{{{box.x + c, box.y, box.w - 2 * c, c},
                                         {box.x, box.y + c, box.w, box.h - 2 * c},
                                         {box.x + c, bottom - c, box.w - 2 * c, c}}};
    for (const SDL_Rect& fill : fills) {
        SDL_Rect visible;
        if (SDL_IntersectRect(&fill, &clip, &visible) == SDL_TRUE) {
            FillVisible(visible, color);
        }
    }
    if (c == 0) {
        return;
    }
    SDL_Texture* disc = _shapes.Exact(platform::Sprite::Circle, 2 * c, 2 * c, color);
    if (disc == nullptr) {
        return;
    }
    Tint(disc, SDL_Color{255, 255, 255, color.a});
    // Each corner is the matching quarter of the disc, copied pixel for pixel.
    const std::array<SDL_Point, 4> corners{
        {{box.x, box.y}, {right - c, box.y}, {box.x, bottom - c}, {right - c, bottom - c}}};
    // Paired with corners by index, so the two arrays must keep the same order.
    const std::array<SDL_Point, 4> quarters{{{0, 0}, {c, 0}, {0, c}, {c, c}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const SDL_Rect corner{corners[i].x, corners[i].y, c, c};
        SDL_Rect shown;
        if (SDL_IntersectRect(&corner, &clip, &shown) == SDL_FALSE) {
            continue;
        }
        // The source moves along with the cut. If the clip takes 3 pixels off the left of a
        // corner, the copy starts 3 pixels further into its quarter, and the curve stays where it
        // was.
        const SDL_Rect source{quarters[i].x + shown.x - corner.x, quarters[i].y + shown.y - corner.y, shown.w,
                              shown.h};
        SDL_RenderCopy(_renderer, disc, &source, &shown);
    }
}

void SdlRenderBackend::DrawClipped(SDL_Texture* texture, const render::PixelRect& rect,
                                   const render::PixelRect& clip, SDL_Color color) {
    // Edges on whole pixels: SDL's software renderer draws axis-aligned quads as rectangles with
    // truncated corners, which leaves hairline gaps where a cut lands at a fraction of a pixel.
    const SDL_Rect box = Snap(rect);
    SDL_Rect shown;
    const SDL_Rect cut = Snap(clip);
    // A thin rectangle can snap to no width or height, which would make the divisions below divide
    // by zero.
    if (box.w <= 0 || box.h <= 0 || SDL_IntersectRect(&box, &cut, &shown) == SDL_FALSE) {
        return;
    }
    // Texture coordinates follow the share of the box that shows, so the picture is cut and not
    // squeezed: the first 10 pixels of a box 40 wide run from u 0 to 0.25.
    const float u0 = static_cast<float>(shown.x - box.x) / static_cast<float>(box.w);
    const float u1 = static_cast<float>(shown.x + shown.w - box.x) / static_cast<float>(box.w);
    const float v0 = static_cast<float>(shown.y - box.y) / static_cast<float>(box.h);
    const float v1 = static_cast<float>(shown.y + shown.h - box.y) / static_cast<float>(box.h);
    const auto x0 = static_cast<float>(shown.x);
    const auto y0 = static_cast<float>(shown.y);
    const auto x1 = static_cast<float>(shown.x + shown.w);
    const auto y1 = static_cast<float>(shown.y + shown.h);
    _vertices[0] = {{x0, y0}, color, {u0, v0}};
    _vertices[1] = {{x1, y0}, color, {u1, v0}};
    _vertices[2] = {{x1, y1}, color, {u1, v1}};
    _vertices[3] = {{x0, y1}, color, {u0, v1}};
    // Two triangles that share the diagonal from vertex 1 to vertex 3.
    const std::array<int, 6> quad{0, 1, 3, 1, 2, 3};
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), 4, quad.data(), static_cast<int>(quad.size()));
}

void SdlRenderBackend::DrawRadial(SDL_Texture* texture, const render::PixelRect& rect, float amount,
                                  SDL_Color color) {
    // A fan from the centre, clockwise from the top, whose outer edge follows the rectangle's border.
    const float sweep = std::clamp(amount, 0.0F, 1.0F) * static_cast<float>(FAN_STEPS);
    const int full = static_cast<int>(sweep);
    const auto border = [&](float step) {
        const float angle = 2.0F * std::numbers::pi_v<float> * step / static_cast<float>(FAN_STEPS);
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
        // Pushes the point on the circle out to the square around it. An eighth of the way round,
        // dx is 0.707 and dy is -0.707, the scale is 1.414, and u 1, v 0 is the top right corner.
        // The corners are hit exactly when FAN_STEPS is a multiple of eight.
        const float scale = 1.0F / std::max(std::abs(dx), std::abs(dy));
        const float u = 0.5F + 0.5F * dx * scale;
        const float v = 0.5F + 0.5F * dy * scale;
        return SDL_Vertex{{rect.x + u * rect.w, rect.y + v * rect.h}, color, {u, v}};
    };
    int vertexCount = 0;
    _vertices[static_cast<std::size_t>(vertexCount++)] = {
        {rect.x + rect.w * 0.5F, rect.y + rect.h * 0.5F}, color, {0.5F, 0.5F}};
    for (int step = 0; step <= full; ++step) {
        _vertices[static_cast<std::size_t>(vertexCount++)] = border(static_cast<float>(step));
    }
    if (sweep > static_cast<float>(full)) {
        _vertices[static_cast<std::size_t>(vertexCount++)] = border(sweep);
    }
    int indexCount = 0;
    // Each triangle joins the centre to two neighbouring border points. An amount of 0 leaves the
    // centre and a single border point, hence no triangle and no drawing.
    for (int i = 1; i + 1 < vertexCount; ++i) {
        _indices[static_cast<std::size_t>(indexCount++)] = 0;
        _indices[static_cast<std::size_t>(indexCount++)] = i;
        _indices[static_cast<std::size_t>(indexCount++)] = i + 1;
    }
    if (indexCount > 0) {
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), vertexCount, _indices.data(), indexCount);
    }
}

// Fetches the line and records its rectangle under _command, so _lines must already have the
// list's size. A line without a texture keeps its empty rectangle.
TextCache::Line SdlRenderBackend::PlaceLine(const render::DrawList& list,
                                            const render::DrawCommand& command) {
    const int pixelSize = static_cast<int>(std::lround(command.textSize));
    const TextCache::Line line = _text.Get(list.TextOf(command), pixelSize, ToSdl(command.color));
    if (line.texture == nullptr) {
        return line;
    }
    // The font's height is used for the placing when it is known, and the texture's own height
    // otherwise; the target keeps the texture's size either way.
    const render::LinePlace place =
        render::PlaceLine(command, line.width, line.fontHeight > 0 ? line.fontHeight : line.height);
    // The position is cut to whole pixels and the size is the line's own, so the copy is not
    // scaled.
    _lines[_command] = {static_cast<int>(place.x), static_cast<int>(place.y), line.width, line.height};
    return line;
}

void SdlRenderBackend::DrawLine(const render::DrawList& list, const render::DrawCommand& command,
                                const TextCache::Line& line) {
    if (line.texture == nullptr) {
        return;
    }
    const int pixelSize = static_cast<int>(std::lround(command.textSize));
    const SDL_Color color = ToSdl(command.color);
    const SDL_Rect& target = _lines[_command];
    SDL_Color backdrop;
    // An opaque line over one solid colour can be copied from a texture that already includes that
    // colour. If the backdrop is not plain, or no such texture is to be had, the blended copy
    // below does the work.
    if (color.a == 255 && _fills.tiled() && BackdropOf(list, target, backdrop)) {
        if (SDL_Texture* backed = _backed.Get(list.TextOf(command), pixelSize, color, backdrop, line)) {
            const SDL_Rect source{0, 0, line.width, line.height};
            SDL_RenderCopy(_renderer, backed, &source, &target);
            return;
        }
    }
    Tint(line.texture, SDL_Color{255, 255, 255, color.a});
    SDL_RenderCopy(_renderer, line.texture, nullptr, &target);
}

bool SdlRenderBackend::BackdropOf(const render::DrawList& list, const SDL_Rect& rect,
                                  SDL_Color& backdrop) const {
    const auto& commands = list.commands();
    // Bounds how far back the search goes. Were the lookback 8, command 20 would look at 19 down
    // to 12.
    const std::size_t last = _command > BACKDROP_LOOKBACK ? _command - BACKDROP_LOOKBACK : 0;
    for (std::size_t i = _command; i > last;) {
        --i;
        const render::DrawCommand& command = commands[i];
        // Texts earlier in the list were placed before this one, so their rectangles are already
        // valid here.
        const SDL_Rect bounds = command.kind == render::CommandKind::Text ? _lines[i] : Around(command.rect);
        if (SDL_HasIntersection(&bounds, &rect) == SDL_FALSE) {
            continue;
        }
        // The topmost shape under the line decides: solid there, or the line is blended as usual.
        std::array<SDL_Rect, 2> parts;
        const int count = SolidParts(command, list.pixelsPerUnit, parts);
        for (int p = 0; p < count; ++p) {
            // One part alone must hold the whole line. A line that fits only in the two bands
            // together is blended, which costs more but looks right.
            if (Contains(parts[static_cast<std::size_t>(p)], rect)) {
                backdrop = ToSdl(command.color);
                return true;
            }
        }
        return false;
    }
    // Nothing within reach lies under the line, so its background is unknown and it is blended.
    return false;
}

} // namespace desktop
