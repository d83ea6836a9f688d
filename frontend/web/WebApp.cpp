#include "frontend/web/WebApp.h"

#include "frontend/web/WebAudioOutput.h"
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <emscripten.h>

namespace web {
namespace {

constexpr const char* CANVAS = "#canvas";

} // namespace

WebApp::WebApp(platform::Scene& scene, WebAudioOutput& audio) : _scene(scene), _audio(audio) {}

void WebApp::Start() {
    emscripten_set_touchstart_callback(CANVAS, this, EM_FALSE, &WebApp::OnTouch);
    emscripten_set_touchmove_callback(CANVAS, this, EM_FALSE, &WebApp::OnTouch);
    emscripten_set_touchend_callback(CANVAS, this, EM_FALSE, &WebApp::OnTouch);
    emscripten_set_touchcancel_callback(CANVAS, this, EM_FALSE, &WebApp::OnTouch);
    // The button goes down on the canvas; moves and the release are followed anywhere on the page,
    // so that a drag that leaves the canvas still ends.
    emscripten_set_mousedown_callback(CANVAS, this, EM_FALSE, &WebApp::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebApp::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebApp::OnMouse);
    // A pinch needs two fingers; with a mouse the wheel resizes what lies under it instead.
    emscripten_set_wheel_callback(CANVAS, this, EM_FALSE, &WebApp::OnWheel);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebApp::OnBlur);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebApp::OnVisibility);
    FollowPageSize();
    _last = emscripten_get_now();
    emscripten_set_main_loop_arg(&WebApp::Frame, this, 0, EM_FALSE);
}

platform::Vector2 WebApp::ToScreen(double pageX, double pageY) const {
    return {static_cast<float>(pageX * _pixelRatio),
            static_cast<float>(static_cast<double>(_outputHeight) - pageY * _pixelRatio)};
}

EM_BOOL WebApp::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART || type == EMSCRIPTEN_EVENT_TOUCHEND) {
        app._audio.Unlock();
    }
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (point.isChanged) {
            app.OnTouchPoint(
                type, point.identifier,
                app.ToScreen(static_cast<double>(point.clientX), static_cast<double>(point.clientY)));
        }
    }
    // Handled: the browser neither scrolls nor makes up mouse events from these touches.
    return EM_TRUE;
}

void WebApp::OnTouchPoint(int type, long identifier, platform::Vector2 screen) {
    const auto held = std::find_if(_fingers.begin(), _fingers.end(),
                                   [identifier](const auto& finger) { return finger.first == identifier; });
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (held == _fingers.end()) {
            if (const int id = _touches.Press(screen, 1); id >= 0) {
                _fingers.emplace_back(identifier, id);
            }
        }
        return;
    }
    if (held == _fingers.end()) {
        return;
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        _touches.Move(held->second, screen);
        return;
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
        _touches.Release(held->second, screen);
    } else {
        // The browser took the finger for a gesture of its own.
        _touches.Cancel(held->second);
    }
    _fingers.erase(held);
}

EM_BOOL WebApp::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) {
        return EM_FALSE;
    }
    const platform::Vector2 screen =
        app.ToScreen(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    app._mouse = screen;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        app._audio.Unlock();
        if (app._mouseFinger < 0) {
            // A press while the previous one still ends this frame gets another id for it.
            app._mouseFinger = app._touches.Press(screen, 0);
        }
        return EM_TRUE;
    }
    if (app._mouseFinger < 0) {
        return EM_FALSE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        app._touches.Move(app._mouseFinger, screen);
    } else {
        app._audio.Unlock();
        app._touches.Release(app._mouseFinger, screen);
        app._mouseFinger = -1;
    }
    return EM_TRUE;
}

EM_BOOL WebApp::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    // Browsers count down-scrolls as positive, in pixels (about 100 a notch), lines (3) or pages;
    // the engine counts notches away from the user as positive.
    double perNotch = 100.0;
    if (event->deltaMode == DOM_DELTA_LINE) {
        perNotch = 3.0;
    } else if (event->deltaMode == DOM_DELTA_PAGE) {
        perNotch = 1.0;
    }
    app._mouse =
        app.ToScreen(static_cast<double>(event->mouse.clientX), static_cast<double>(event->mouse.clientY));
    app._wheelNotches -= static_cast<float>(event->deltaY / perNotch);
    // Handled: the page neither scrolls nor zooms.
    return EM_TRUE;
}

EM_BOOL WebApp::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app._touches.CancelAll();
    app._fingers.clear();
    app._mouseFinger = -1;
    return EM_FALSE;
}

EM_BOOL WebApp::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    // A hidden page runs no frames at all, so that a phone with the app in the background does no
    // work for it. The time hidden is not told to the scene as one long frame.
    if (event->hidden) {
        emscripten_pause_main_loop();
        OnBlur(0, nullptr, self);
    } else {
        app._last = emscripten_get_now();
        // The browser may have dropped the canvas's pixels while the page was away.
        app._redraw = true;
        emscripten_resume_main_loop();
    }
    return EM_FALSE;
}

void WebApp::FollowPageSize() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    if (emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    _pixelRatio = ratio;
    if (width == _outputWidth && height == _outputHeight) {
        return;
    }
    _outputWidth = width;
    _outputHeight = height;
    _scene.camera().SetScreenSize(width, height);
    _scene.camera().FitReference(_sceneRenderer.referenceSize.x, _sceneRenderer.referenceSize.y);
}

void WebApp::Frame(void* self) {
    static_cast<WebApp*>(self)->RunFrame();
}

void WebApp::RunFrame() {
    FollowPageSize();
    const double now = emscripten_get_now();
    const auto elapsed = static_cast<float>((now - _last) / 1000.0);
    _last = now;

    _scene.input().SetTouches(_touches.touches());
    _scene.input().SetMouse(_mouse, _wheelNotches);
    _wheelNotches = 0.0F;
    _scene.Step(std::min(elapsed, MAX_FRAME_TIME));
    _touches.EndFrame();

    DrawIfChanged();

    const double done = emscripten_get_now();
    std::rotate(_frameTimes.begin(), _frameTimes.begin() + 1, _frameTimes.end());
    _frameTimes.back() = static_cast<float>(done - now);
    if (_frames == 0) {
        _firstFrameAt = done;
    }
    ++_frames;
}

void WebApp::DrawIfChanged() {
    // A frame like the one on the canvas is not drawn again: at rest the page costs only the
    // scene's step. The renderer keeps its list and, when only a few objects changed, patches it.
    if (!_redraw && !_sceneRenderer.Stale(_scene)) {
        return;
    }
    const render::DrawList& list = _sceneRenderer.Refresh(_scene);
    if (!_redraw && list == _shown) {
        return;
    }
    _backend.Draw(list);
    _shown = list;
    _redraw = false;
    ++_framesDrawn;
}

} // namespace web
