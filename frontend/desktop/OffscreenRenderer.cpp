/*
 * Keeps an SDL surface in memory, draws lists onto it through a software renderer and an
 * SdlRenderBackend, and reads the pixels back for comparison or a PNG. Construction builds
 * surface, renderer and backend in that order, and the drawing calls do nothing unless all three
 * came up. Drawing whole and drawing by changes share one image, so a remembered list and a flag
 * tell whether it still shows what DrawChanges drew last. The reading calls need just the surface.
 */
#include "frontend/desktop/OffscreenRenderer.h"

#include "frontend/desktop/FontLocator.h"
#include "frontend/render/ScreenFollower.h"
#include "platform/SafeFileWriter.h"
#include "platform/Scene.h"

#include <cstring>
#include <filesystem>
#include <stb/stb_image_write.h>
#include <string_view>
#include <vector>

namespace desktop {

// A step that fails leaves its reason in _error. Without a surface or renderer the constructor
// returns before the backend exists, which is what makes ok() false; the destructor copes with
// such a half-built object.
OffscreenRenderer::OffscreenRenderer(int width, int height, std::string fontPath)
    : _width(width), _height(height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface == nullptr) {
        _error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " surface: " + SDL_GetError();
        return;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) {
        _error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    if (fontPath.empty()) {
        fontPath = FontLocator::FindJapaneseFont();
    }
    _backend = std::make_unique<SdlRenderBackend>(_renderer, std::move(fontPath));
    if (!_backend->ok()) {
        _error = std::string("cannot make the shape textures: ") + SDL_GetError();
    }
}

OffscreenRenderer::~OffscreenRenderer() {
    // The backend draws with textures of the renderer, so it goes first; the renderer draws into
    // the surface, so the surface goes last.
    _backend.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

void OffscreenRenderer::FitCamera(platform::Scene& scene) const {
    render::ScreenFollower::Fit(scene.camera(), _width, _height, _sceneRenderer.referenceSize);
}

void OffscreenRenderer::Render(const platform::Scene& scene) {
    if (!ok()) {
        return;
    }
    _sceneRenderer.Build(scene, _list);
    Draw(_list);
}

void OffscreenRenderer::Draw(const render::DrawList& list) {
    if (!ok()) {
        return;
    }
    _backend->Draw(list);
    SDL_RenderPresent(_renderer);
    // The image no longer shows _changed. Left true, the flag would make the next DrawChanges
    // paint only the differences from a list that is not on the image.
    _changedShown = false;
}

void OffscreenRenderer::DrawChanges(const render::DrawList& list) {
    if (!ok()) {
        return;
    }
    if (_changedShown) {
        _backend->DrawChanges(list, _changed);
    } else {
        _backend->Draw(list);
    }
    SDL_RenderPresent(_renderer);
    _changed = list;
    _changedShown = true;
}

bool OffscreenRenderer::SamePixels(const OffscreenRenderer& other) const {
    if (_surface == nullptr || other._surface == nullptr || _width != other._width ||
        _height != other._height || _surface->format->format != other._surface->format->format) {
        return false;
    }
    // Rows are compared one by one over their visible width, because the pitch may be longer and
    // the bytes beyond the width are no pixels. An image 3 pixels wide compares 12 bytes a row.
    const auto rowBytes = static_cast<std::size_t>(_width) * _surface->format->BytesPerPixel;
    for (int y = 0; y < _height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * _surface->pitch;
        const auto* otherRow = static_cast<const std::uint8_t*>(other._surface->pixels) +
                               static_cast<std::ptrdiff_t>(y) * other._surface->pitch;
        if (std::memcmp(row, otherRow, rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

std::array<std::uint8_t, 4> OffscreenRenderer::PixelAt(int x, int y) const {
    if (_surface == nullptr || x < 0 || y < 0 || x >= _width || y >= _height) {
        // Outside the image, or without a surface, the answer is transparent black.
        return {0, 0, 0, 0};
    }
    const auto* row =
        static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool OffscreenRenderer::WritePng(const std::string& path, std::string* error) const {
    const auto fail = [&](const std::string& why) {
        if (error != nullptr) {
            *error = "cannot write " + path + ": " + why;
        }
        return false;
    };
    if (_surface == nullptr) {
        return fail("nothing was drawn");
    }
    // A device or a pipe named as the file would be replaced by the rename, not written to.
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(path, unknown);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return fail("it is not a regular file");
    }
    // Three bytes a pixel, alpha left out, rows packed without padding. In an image 100 wide,
    // pixel (2, 1) starts at (100 + 2) * 3 = 306.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(_width) * _height * 3);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const auto pixel = PixelAt(x, y);
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * _width + x) * 3];
            out[0] = pixel[0];
            out[1] = pixel[1];
            out[2] = pixel[2];
        }
    }
    platform::SafeFileWriter writer(path);
    // It captures nothing, so that it converts to the plain function pointer stb takes; the writer
    // travels as the context.
    const auto append = [](void* context, void* data, int size) {
        static_cast<platform::SafeFileWriter*>(context)->Append(
            std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size)));
    };
    if (stbi_write_png_to_func(append, &writer, _width, _height, 3, rgb.data(), _width * 3) == 0) {
        return fail("the image could not be encoded");
    }
    // A Commit that returns false still counts as success when its outcome says the file was
    // replaced, since the picture is then in place.
    if (!writer.Commit() && !writer.outcome().replaced()) {
        return fail(writer.outcome().Describe());
    }
    return true;
}

} // namespace desktop
