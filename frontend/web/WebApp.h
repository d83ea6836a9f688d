#pragma once

#include "frontend/feed/FrameFeed.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/ScreenFollower.h"
#include "frontend/web/CanvasRenderBackend.h"
#include "platform/Vector.h"

#include <array>
#include <emscripten/html5.h>

namespace platform {
class Scene;
}

namespace web {

class WebAudioOutput;

/// The app on the page: a canvas filling the page at the device's pixel ratio, whose frames (one per
/// animation frame of the browser) feed touches, the mouse and keys to the scene, step it with the
/// real elapsed time and draw it when it looks different from what the canvas shows. While the page
/// is hidden no frames run.
class WebApp {
public:
    /// How many of the latest frames' times are kept for the test hook.
    static constexpr std::size_t TIMED_FRAMES = 120;

    WebApp(platform::Scene& scene, WebAudioOutput& audio);
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    /// Listens to the page's input and runs frames from now on, for the life of the page.
    void Start();

    long frames() const { return _frames; }
    /// Frames that drew on the canvas; at rest the canvas keeps the last one.
    long framesDrawn() const { return _framesDrawn; }
    /// Of those, the frames whose list was patched where the scene changed instead of made whole.
    long framesPatched() const { return _framesPatched; }
    /// Canvas pixels per CSS pixel of the page.
    double pixelRatio() const { return _pixelRatio; }
    /// Milliseconds since the page's navigation when the first frame was drawn; 0 before it.
    double firstFrameAt() const { return _firstFrameAt; }
    /// Milliseconds each of the latest frames took to step the scene and draw it, oldest first.
    const std::array<float, TIMED_FRAMES>& frameTimes() const { return _frameTimes; }
    const CanvasRenderBackend& backend() const { return _backend; }

private:
    static void Frame(void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    void RunFrame();
    /// Draws the scene unless the canvas already shows what it would draw.
    void DrawIfChanged();
    void FollowPageSize();
    /// A point in page coordinates (CSS pixels, top-left origin) as screen pixels, origin bottom-left.
    platform::Vector2 ToScreen(double pageX, double pageY) const;

    platform::Scene& _scene;
    WebAudioOutput& _audio;
    render::SceneRenderer _sceneRenderer;
    /// What the canvas shows, and whether it must be drawn again whatever the scene does (its
    /// pixels may be gone: before the first frame and after the page was hidden).
    render::DrawList _shown;
    bool _redraw = true;
    CanvasRenderBackend _backend;
    feed::FrameFeed _feed;
    /// The canvas's size in pixels, which the scene's camera follows.
    render::ScreenFollower _output;
    double _pixelRatio = 1.0;
    double _last = 0.0;
    long _frames = 0;
    long _framesDrawn = 0;
    long _framesPatched = 0;
    double _firstFrameAt = 0.0;
    std::array<float, TIMED_FRAMES> _frameTimes{};
};

} // namespace web
