#include "frontend/desktop/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace desktop {
namespace {

Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(platform::Color color) {
    return SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Tint(SDL_Texture* texture, SDL_Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _shapes(renderer), _text(renderer, std::move(fontPath)) {}

void SdlRenderBackend::Draw(const render::DrawList& list) {
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(_renderer);
    for (const render::DrawCommand& command : list.commands()) {
        if (command.kind == render::CommandKind::Shape) {
            DrawShape(command, list.pixelsPerUnit);
        } else {
            DrawText(list, command);
        }
    }
    _text.EndFrame();
}

void SdlRenderBackend::DrawShape(const render::DrawCommand& command, float pixelsPerUnit) {
    using platform::FillMethod;
    using platform::Sprite;
    const render::PixelRect& r = command.rect;
    const SDL_Color color = ToSdl(command.color);
    const bool radial = command.filled && command.fillMethod == FillMethod::Radial360;

    render::PixelRect clip = r;
    if (command.filled && command.fillMethod == FillMethod::Horizontal) {
        clip.w = r.w * command.fillAmount;
    } else if (command.filled && command.fillMethod == FillMethod::Vertical) {
        clip.h = r.h * command.fillAmount;
        clip.y = r.y + r.h - clip.h;
    }

    if ((command.sprite == Sprite::RoundedRect || command.sprite == Sprite::Pill) && !radial) {
        const float corner = command.sprite == Sprite::Pill ? r.h * 0.5F : cornerRadius * pixelsPerUnit;
        const float radius = std::min({corner, r.w * 0.5F, r.h * 0.5F});
        SDL_Texture* circle = _shapes.Pick(Sprite::Circle, radius * 2.0F, radius * 2.0F);
        const float xs[] = {r.x, r.x + radius, r.x + r.w - radius, r.x + r.w};
        const float ys[] = {r.y, r.y + radius, r.y + r.h - radius, r.y + r.h};
        // The middle pieces stretch the circle's central texel; a span of one texel rather than none
        // keeps SDL's software renderer from dropping them.
        int size = 1;
        SDL_QueryTexture(circle, nullptr, nullptr, &size, nullptr);
        const float half = 0.5F / static_cast<float>(std::max(1, size));
        const float uv[] = {0.0F, 0.5F - half, 0.5F + half, 1.0F};
        DrawGrid(circle, xs, uv, 4, ys, uv, 4, clip, color);
        return;
    }

    if (command.sprite == Sprite::Rect && !radial) {
        // A plain fill: much cheaper than stretching a texture, above all in software.
        SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        const SDL_FRect fill{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderFillRectF(_renderer, &fill);
        return;
    }

    SDL_Texture* texture = _shapes.Pick(command.sprite, r.w, r.h);
    if (texture == nullptr) {
        return;
    }
    if (radial) {
        DrawRadial(texture, r, command.fillAmount, color);
    } else if (command.filled) {
        const float xs[] = {r.x, r.x + r.w};
        const float ys[] = {r.y, r.y + r.h};
        const float uv[] = {0.0F, 1.0F};
        DrawGrid(texture, xs, uv, 2, ys, uv, 2, clip, color);
    } else {
        Tint(texture, color);
        const SDL_FRect destination{r.x, r.y, r.w, r.h};
        SDL_RenderCopyF(_renderer, texture, nullptr, &destination);
    }
    if (command.sprite == Sprite::Bead && !command.filled) {
        SDL_Texture* sheen = _shapes.PickBeadHighlight(r.w, r.h);
        Tint(sheen, SDL_Color{255, 255, 255, static_cast<Uint8>(color.a * 0.55F)});
        const SDL_FRect destination{r.x, r.y, r.w, r.h};
        SDL_RenderCopyF(_renderer, sheen, nullptr, &destination);
    }
}

void SdlRenderBackend::DrawGrid(SDL_Texture* texture, const float* xs, const float* us, int nx,
                                const float* ys, const float* vs, int ny, const render::PixelRect& clip,
                                SDL_Color color) {
    // Grid and clip lines on whole pixels: SDL's software renderer draws axis-aligned quads as
    // rectangles with truncated corners, which leaves hairline gaps where pieces meet at fractions
    // of a pixel. The edges stay smooth, as the texture carries them.
    std::array<float, 4> snappedX{};
    std::array<float, 4> snappedY{};
    nx = std::min(nx, 4);
    ny = std::min(ny, 4);
    for (int i = 0; i < nx; ++i) {
        snappedX[static_cast<std::size_t>(i)] = std::round(xs[i]);
    }
    for (int j = 0; j < ny; ++j) {
        snappedY[static_cast<std::size_t>(j)] = std::round(ys[j]);
    }
    xs = snappedX.data();
    ys = snappedY.data();
    int vertexCount = 0;
    int indexCount = 0;
    const float clipLeft = std::round(clip.x);
    const float clipTop = std::round(clip.y);
    const float clipRight = std::round(clip.x + clip.w);
    const float clipBottom = std::round(clip.y + clip.h);
    for (int j = 0; j + 1 < ny; ++j) {
        const float y0 = std::max(ys[j], clipTop);
        const float y1 = std::min(ys[j + 1], clipBottom);
        if (y1 <= y0) {
            continue;
        }
        const float spanY = ys[j + 1] - ys[j];
        const float v0 = Lerp(vs[j], vs[j + 1], spanY > 0.0F ? (y0 - ys[j]) / spanY : 0.0F);
        const float v1 = Lerp(vs[j], vs[j + 1], spanY > 0.0F ? (y1 - ys[j]) / spanY : 1.0F);
        for (int i = 0; i + 1 < nx; ++i) {
            const float x0 = std::max(xs[i], clipLeft);
            const float x1 = std::min(xs[i + 1], clipRight);
            if (x1 <= x0) {
                continue;
            }
            const float spanX = xs[i + 1] - xs[i];
            const float u0 = Lerp(us[i], us[i + 1], spanX > 0.0F ? (x0 - xs[i]) / spanX : 0.0F);
            const float u1 = Lerp(us[i], us[i + 1], spanX > 0.0F ? (x1 - xs[i]) / spanX : 1.0F);
            if (vertexCount + 4 > static_cast<int>(_vertices.size()) ||
                indexCount + 6 > static_cast<int>(_indices.size())) {
                break;
            }
            SDL_Vertex* v = &_vertices[static_cast<std::size_t>(vertexCount)];
            v[0] = {{x0, y0}, color, {u0, v0}};
            v[1] = {{x1, y0}, color, {u1, v0}};
            v[2] = {{x1, y1}, color, {u1, v1}};
            v[3] = {{x0, y1}, color, {u0, v1}};
            int* index = &_indices[static_cast<std::size_t>(indexCount)];
            const int base = vertexCount;
            index[0] = base;
            index[1] = base + 1;
            index[2] = base + 3;
            index[3] = base + 1;
            index[4] = base + 2;
            index[5] = base + 3;
            vertexCount += 4;
            indexCount += 6;
        }
    }
    if (indexCount > 0) {
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), vertexCount, _indices.data(), indexCount);
    }
}

void SdlRenderBackend::DrawRadial(SDL_Texture* texture, const render::PixelRect& rect, float amount,
                                  SDL_Color color) {
    // A fan from the centre, clockwise from the top. Steps of 1/64 turn land on the square's corners,
    // so the fan's outer edge follows the rectangle's border exactly.
    constexpr int STEPS = 64;
    const float sweep = std::clamp(amount, 0.0F, 1.0F) * static_cast<float>(STEPS);
    const int full = static_cast<int>(sweep);
    const auto border = [&](float step) {
        const float angle = 2.0F * std::numbers::pi_v<float> * step / static_cast<float>(STEPS);
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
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
    for (int i = 1; i + 1 < vertexCount; ++i) {
        _indices[static_cast<std::size_t>(indexCount++)] = 0;
        _indices[static_cast<std::size_t>(indexCount++)] = i;
        _indices[static_cast<std::size_t>(indexCount++)] = i + 1;
    }
    if (indexCount > 0) {
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), vertexCount, _indices.data(), indexCount);
    }
}

void SdlRenderBackend::DrawText(const render::DrawList& list, const render::DrawCommand& command) {
    const int pixelSize = static_cast<int>(std::lround(command.textSize));
    const TextCache::Line line = _text.Get(list.TextOf(command), pixelSize);
    if (line.texture == nullptr) {
        return;
    }
    const render::PixelRect& box = command.rect;
    float x = box.x;
    if (command.alignment == platform::TextAlignment::Center) {
        x = box.x + (box.w - static_cast<float>(line.width)) * 0.5F;
    } else if (command.alignment == platform::TextAlignment::Right) {
        x = box.x + box.w - static_cast<float>(line.width);
    }
    const float y = box.y + (box.h - static_cast<float>(line.height)) * 0.5F;
    Tint(line.texture, ToSdl(command.color));
    // Whole pixels keep the glyphs as crisp as they were rendered.
    const SDL_FRect destination{std::round(x), std::round(y), static_cast<float>(line.width),
                                static_cast<float>(line.height)};
    SDL_RenderCopyF(_renderer, line.texture, nullptr, &destination);
}

} // namespace desktop
