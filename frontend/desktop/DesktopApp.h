#pragma once

#include "frontend/desktop/ObjectMapWriter.h"
#include "frontend/desktop/SdlAudioOutput.h"
#include "frontend/desktop/SdlRenderBackend.h"
#include "frontend/desktop/WindowPlacement.h"
#include "frontend/desktop/WindowSize.h"
#include "frontend/desktop/WindowState.h"
#include "frontend/feed/FrameFeed.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/ScreenFollower.h"
#include "platform/Vector.h"

#include <SDL.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Scene;
}

namespace desktop {

/// The app's window: a resizable, high-DPI aware, phone-shaped window whose frame loop feeds mouse,
/// touch and key input to the scene, steps it with the real elapsed time and draws it.
class DesktopApp {
public:
    static constexpr int DEFAULT_WIDTH = DEFAULT_WINDOW_WIDTH;
    static constexpr int DEFAULT_HEIGHT = DEFAULT_WINDOW_HEIGHT;
    /// The frame the loop keeps to when nothing waits for vertical sync, in seconds.
    static constexpr double FRAME_TIME = 1.0 / 60.0;

    DesktopApp() = default;
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    /// Starts SDL's video and opens the window. False, with a one-line reason in `error`, when there
    /// is no display to open it on.
    /// `meanwhile`, when given, is called once SDL's video has started and before the window is
    /// made, to start work of the caller's own that is done while the window opens.
    bool Open(std::string& error, const std::function<void()>& meanwhile = {});
    /// Before Open: the title, and the size and position kept from the last run, which Open fits to
    /// the screens there now (see WindowPlacement).
    void SetTitle(std::string title) { _title = std::move(title); }
    void RestoreState(const WindowState& saved) { _saved = saved; }
    /// The size and position to keep for the next start: the window's own, or when it is maximized
    /// or full screen the last it had as a plain window.
    WindowState State() const;
    /// Between full screen on the window's display and the window it was (F11).
    void ToggleFullscreen();
    bool fullscreen() const;
    /// Runs frames until the window is closed, or `frameLimit` frames when it is above 0.
    void Run(platform::Scene& scene, int frameLimit = 0);
    /// The name of the SDL renderer the window draws with ("software", "opengl", ...); empty before Open.
    std::string rendererName() const;
    /// Frames drawn and presented so far; frames like the one on screen are not.
    int framesDrawn() const { return _framesDrawn; }
    /// Frames the scene was stepped; at rest (platform::Scene::AtRest) the window waits for input
    /// instead, and with a frame limit each wait lasts at most a frame and counts as one.
    long framesStepped() const { return _framesStepped; }
    /// When the first frame was presented, once it has been.
    std::optional<std::chrono::system_clock::time_point> firstPresented() const { return _firstPresented; }
    /// While it runs, keeps a map of where the shown objects are in the window in the file at `path`
    /// (see ObjectMapWriter), for scripts that drive the window.
    void WriteObjectMapTo(std::string path) { _objectMap.emplace(std::move(path)); }
    /// The audio output to let rest (SdlAudioOutput::Rest) while the app is at rest; it must outlive
    /// the runs.
    void LetRest(SdlAudioOutput& audio) { _audio = &audio; }

private:
    void HandleEvent(const SDL_Event& event);
    void FollowWindowSize(platform::Scene& scene);
    /// Notes the window's position and size while it is a plain window.
    void KeepPlainGeometry();
    /// Moves a restored window to where it was once its frame is known (see _placing).
    void SettlePlacement();
    void WriteObjectMap(const platform::Scene& scene, float elapsed);
    /// Sleeps until an event comes, for at most `timeoutMs` (-1: no limit), and takes it in.
    void WaitForEvent(int timeoutMs);
    /// A point in window coordinates as screen pixels, origin bottom-left.
    platform::Vector2 ToScreen(float windowX, float windowY) const;

    std::string _title = "Soroban";
    std::optional<WindowState> _saved;
    WindowState _plain;
    /// Where a restored window belongs, until the window manager's frame around it is known or, when
    /// there is no frame, for the first frames.
    std::optional<ScreenRect> _placing;
    int _placingFrames = 30;
    bool _video = false;
    bool _running = true;
    bool _vsync = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> _backend;
    render::SceneRenderer _sceneRenderer;
    /// The list of the frame on screen.
    render::DrawList _shown;
    /// Set when the window's pixels were lost or never drawn, whatever the list.
    bool _redraw = true;
    std::optional<std::chrono::system_clock::time_point> _firstPresented;
    int _framesDrawn = 0;
    long _framesStepped = 0;
    /// Every frame of the loop, stepped or at rest.
    long _frames = 0;
    feed::FrameFeed _feed;
    /// The renderer's output size, which the scene's camera follows.
    render::ScreenFollower _output;
    std::optional<ObjectMapWriter> _objectMap;
    SdlAudioOutput* _audio = nullptr;
    bool _objectMapFailed = false;
};

} // namespace desktop
