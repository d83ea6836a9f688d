#pragma once

#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/web/CanvasRenderBackend.h"
#include "platform/TouchLifecycle.h"
#include "platform/Vector.h"

#include <array>
#include <emscripten/html5.h>
#include <utility>
#include <vector>

namespace platform {
class Scene;
}

namespace web {

class WebAudioOutput;

/// The app on the page: a canvas filling the page at the device's pixel ratio, whose frames (one per
/// animation frame of the browser) feed touches and the mouse to the scene, step it with the real
/// elapsed time and draw it when it looks different from what the canvas shows. While the page is
/// hidden no frames run. The mouse is touch 0 while its button is held; each finger of a touch
/// screen gets the smallest id from 1 up that is free when it goes down.
class WebApp {
public:
    /// The longest frame the scene is told about, so that a stall (a hidden tab) does not jump animations.
    static constexpr float MAX_FRAME_TIME = 0.1F;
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
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    void RunFrame();
    /// Draws the scene unless the canvas already shows what it would draw.
    void DrawIfChanged();
    void FollowPageSize();
    /// A point in page coordinates (CSS pixels, top-left origin) as screen pixels, origin bottom-left.
    platform::Vector2 ToScreen(double pageX, double pageY) const;
    void OnTouchPoint(int type, long identifier, platform::Vector2 screen);

    platform::Scene& _scene;
    WebAudioOutput& _audio;
    render::SceneRenderer _sceneRenderer;
    /// What the canvas shows, and whether it must be drawn again whatever the scene does (its
    /// pixels may be gone: before the first frame and after the page was hidden).
    render::DrawList _shown;
    bool _redraw = true;
    CanvasRenderBackend _backend;
    platform::TouchLifecycle _touches;
    /// The browser's identifiers of the fingers that are down, with their ids in `_touches`.
    std::vector<std::pair<long, int>> _fingers;
    /// The mouse's id in `_touches` while its button is held, else -1.
    int _mouseFinger = -1;
    /// Where the mouse last was, in screen pixels, and the wheel's notches since the last frame.
    platform::Vector2 _mouse;
    float _wheelNotches = 0.0F;
    int _outputWidth = 0;
    int _outputHeight = 0;
    double _pixelRatio = 1.0;
    double _last = 0.0;
    long _frames = 0;
    long _framesDrawn = 0;
    double _firstFrameAt = 0.0;
    std::array<float, TIMED_FRAMES> _frameTimes{};
};

} // namespace web
