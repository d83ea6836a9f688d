#include "frontend/web/WebApp.h"

#include "frontend/web/PageKeys.h"
#include "frontend/web/WebAudioOutput.h"
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <emscripten.h>

namespace web {
namespace {

constexpr const char* CANVAS = "#canvas";

} // namespace

// Keeps references only, so the scene and the audio output must outlive the app.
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
    // Keys are taken from the whole page, so that they reach the app wherever the focus is on it.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebApp::OnKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebApp::OnVisibility);
    FollowPageSize();
    _last = emscripten_get_now();
    emscripten_set_main_loop_arg(&WebApp::Frame, this, 0, EM_FALSE);
}

platform::Vector2 WebApp::ToScreen(double pageX, double pageY) const {
    return {static_cast<float>(pageX * _pixelRatio),
            static_cast<float>(static_cast<double>(_output.height()) - pageY * _pixelRatio)};
}

EM_BOOL WebApp::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART || type == EMSCRIPTEN_EVENT_TOUCHEND) {
        app._audio.Unlock();
    }
    feed::TouchTracker& pointers = app._feed.pointers();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) {
            continue;
        }
        const platform::Vector2 screen =
            app.ToScreen(static_cast<double>(point.clientX), static_cast<double>(point.clientY));
        const auto finger = static_cast<std::int64_t>(point.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            pointers.Down(finger, screen);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            pointers.Move(finger, screen);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
            pointers.Up(finger, screen);
        } else {
            // The browser took the finger for a gesture of its own.
            pointers.Cancel(finger);
        }
    }
    // Handled: the browser neither scrolls nor makes up mouse events from these touches.
    return EM_TRUE;
}

EM_BOOL WebApp::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) {
        return EM_FALSE;
    }
    const platform::Vector2 screen =
        app.ToScreen(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    app._feed.MoveMouse(screen);
    feed::TouchTracker& pointers = app._feed.pointers();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        app._audio.Unlock();
        pointers.Down(feed::TouchTracker::MOUSE, screen);
        return EM_TRUE;
    }
    if (!pointers.IsDown(feed::TouchTracker::MOUSE)) {
        return EM_FALSE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        pointers.Move(feed::TouchTracker::MOUSE, screen);
    } else {
        app._audio.Unlock();
        pointers.Up(feed::TouchTracker::MOUSE, screen);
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
    app._feed.MoveMouse(
        app.ToScreen(static_cast<double>(event->mouse.clientX), static_cast<double>(event->mouse.clientY)));
    app._feed.TurnWheel(-static_cast<float>(event->deltaY / perNotch));
    // Handled: the page neither scrolls nor zooms.
    return EM_TRUE;
}

EM_BOOL WebApp::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app._feed.pointers().CancelAll();
    return EM_FALSE;
}

EM_BOOL WebApp::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    const bool shortcut = event->ctrlKey != 0 || event->altKey != 0 || event->metaKey != 0;
    const std::optional<platform::Key> key = KeyOfName(event->key, shortcut);
    if (!key) {
        return EM_FALSE;
    }
    app._feed.PressKey(*key, event->repeat != 0 ? feed::FrameFeed::KeyPress::Repeat
                                                : feed::FrameFeed::KeyPress::First);
    // Handled: Space does not scroll the page, nor Backspace leave it.
    return EM_TRUE;
}

EM_BOOL WebApp::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    // A hidden page runs no frames at all, so that a phone with the app in the background does no
    // work for it; fingers down when it went are let go. The time hidden is not told to the scene
    // as one long frame.
    if (event->hidden) {
        emscripten_pause_main_loop();
        app._feed.pointers().CancelAll();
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
    _output.Follow(_scene.camera(), width, height, _sceneRenderer.referenceSize);
}

void WebApp::Frame(void* self) {
    static_cast<WebApp*>(self)->RunFrame();
}

void WebApp::RunFrame() {
    FollowPageSize();
    const double now = emscripten_get_now();
    const auto elapsed = static_cast<float>((now - _last) / 1000.0);
    _last = now;

    _feed.StepElapsed(_scene, elapsed);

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
    if (_sceneRenderer.lastRefreshPatched()) {
        ++_framesPatched;
    }
}

} // namespace web
