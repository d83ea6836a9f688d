#pragma once

#include "frontend/desktop/SdlRenderBackend.h"
#include "frontend/desktop/WindowSize.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace desktop {

/// Draws a scene into memory with SDL's software renderer: no display and no video driver needed.
/// The scene's camera is sized to the image and fitted to the reference layout.
class OffscreenRenderer {
public:
    static constexpr int DEFAULT_WIDTH = DEFAULT_WINDOW_WIDTH;
    static constexpr int DEFAULT_HEIGHT = DEFAULT_WINDOW_HEIGHT;

    OffscreenRenderer(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT, std::string fontPath = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    /// False when SDL could not make the surface or renderer; error() says why.
    bool ok() const { return _backend != nullptr && _backend->ok(); }
    const std::string& error() const { return _error; }

    /// Sets the scene camera's screen to this image and fits the reference layout into it.
    void FitCamera(platform::Scene& scene) const;
    /// Builds the scene's draw list and draws it.
    void Render(const platform::Scene& scene);
    /// Draws a list built elsewhere and presents it; an empty list only clears.
    void Draw(const render::DrawList& list);
    /// Draws a list over the one the last DrawChanges drew, painting again only where they differ
    /// (SdlRenderBackend::DrawChanges), and presents it; the first call, or one after Draw, draws whole.
    void DrawChanges(const render::DrawList& list);
    /// Whether the last DrawChanges painted only where the lists differed.
    bool lastDrawPartial() const { return _backend != nullptr && _backend->lastDrawPartial(); }

    int width() const { return _width; }
    int height() const { return _height; }
    /// The colour at a pixel (origin top-left) as RGBA bytes.
    std::array<std::uint8_t, 4> PixelAt(int x, int y) const;
    /// Whether the two images are the same to the byte.
    bool SamePixels(const OffscreenRenderer& other) const;
    /// Writes the image as a PNG file through the safe writer, so that a failed write (a full disk,
    /// say) leaves no partial file and whatever was at `path` as it was. False when it cannot be
    /// written, with the reason in `error` when given. Refuses to replace anything but a regular file.
    bool WritePng(const std::string& path, std::string* error = nullptr) const;

    const render::DrawList& drawList() const { return _list; }
    /// Where each text command of drawList() put its line (SdlRenderBackend::drawnLines).
    const std::vector<SDL_Rect>& drawnLines() const { return _backend->drawnLines(); }

private:
    int _width;
    int _height;
    std::string _error;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> _backend;
    render::SceneRenderer _sceneRenderer;
    render::DrawList _list;
    /// What DrawChanges drew last, while the image still shows it.
    render::DrawList _changed;
    bool _changedShown = false;
};

} // namespace desktop
