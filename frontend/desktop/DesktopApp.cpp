#include "frontend/desktop/DesktopApp.h"

#include "frontend/desktop/FontLocator.h"
#include "frontend/desktop/QuitSignals.h"
#include "frontend/desktop/RendererChoice.h"
#include "frontend/desktop/SdlKeys.h"
#include "frontend/desktop/WindowPlacement.h"
#include "platform/Scene.h"
#include "platform/Services.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

DesktopApp::~DesktopApp() {
    _backend.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_video) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool DesktopApp::Open(std::string& error, const std::function<void()>& meanwhile) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open the window on (") + SDL_GetError() + ")";
        return false;
    }
    // The text threads find the font, load SDL2_ttf and open the font's faces while SDL opens the
    // window; not before SDL's video starts, which loads a library too and would wait for theirs.
    // The first frame's lines are kept beside the font lookup's cache, for the next start to draw
    // its first frame from while SDL2_ttf loads.
    const std::filesystem::path lookupCache = FontLocator::CacheFile();
    auto lines = std::make_unique<LineRasterizer>(
        &FontLocator::FindJapaneseFont, LineRasterizer::DefaultThreads(),
        lookupCache.empty() ? std::filesystem::path() : lookupCache.parent_path() / "start-lines",
        &FontLocator::FindAnotherAfter);
    if (meanwhile) {
        meanwhile();
    }
    _video = true;
    // SDL falls back to a driver without a screen when it finds none; a window there shows nothing,
    // so it is only opened there when SDL_VIDEODRIVER asks for that driver by name (to time the
    // start without a display, say).
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool screenless = driver == "offscreen" || driver == "dummy";
    if (driver.empty() || (screenless && (asked == nullptr || driver != asked))) {
        error = "no display to open the window on (SDL video driver \"" + std::string(driver) +
                "\"); set DISPLAY or WAYLAND_DISPLAY, or use --screenshot FILE";
        return false;
    }
    ScreenRect placed{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                      DEFAULT_WIDTH, DEFAULT_HEIGHT};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    bool restored = false;
    if (_saved) {
        std::vector<ScreenRect> screens;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect usable;
            if (SDL_GetDisplayUsableBounds(i, &usable) == 0) {
                screens.push_back({usable.x, usable.y, usable.w, usable.h});
            }
        }
        if (const std::optional<ScreenRect> fitted = WindowPlacement::Fit(*_saved, screens)) {
            placed = *fitted;
            restored = true;
            flags |= _saved->maximized ? SDL_WINDOW_MAXIMIZED : 0;
        }
    }
    _window = SDL_CreateWindow(_title.c_str(), placed.x, placed.y, placed.width, placed.height, flags);
    if (_window == nullptr) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_SetWindowMinimumSize(_window, WindowPlacement::MIN_WIDTH, WindowPlacement::MIN_HEIGHT);
    if (restored && (flags & SDL_WINDOW_MAXIMIZED) == 0) {
        _placing = placed;
    }
    // Opened maximized, the window keeps the fitted rectangle as its plain one.
    _plain = {placed.x, placed.y, placed.width, placed.height, false};
    KeepPlainGeometry();
    _renderer = soroban_create_window_renderer(_window);
    if (_renderer == nullptr) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    if (FontLocator::FindJapaneseFont().empty()) {
        platform::Log("text: no font with Japanese found through fontconfig; texts are not drawn");
        lines.reset();
    }
    _backend = std::make_unique<SdlRenderBackend>(_renderer, std::move(lines));
    if (!_backend->ok()) {
        error = std::string("cannot make the shape textures (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

void DesktopApp::SettlePlacement() {
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(_window, &top, &left, nullptr, nullptr) != 0 || (top == 0 && left == 0)) {
        if (--_placingFrames <= 0) {
            _placing.reset();
        }
        return;
    }
    // A window manager puts its frame, not the window, where a new window asks to be; once the frame's
    // size is known, a move puts the window itself there, as it was at the last exit.
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    if (x != _placing->x || y != _placing->y) {
        // SDL takes the move as done at once and tells no move of it.
        SDL_SetWindowPosition(_window, _placing->x, _placing->y);
        KeepPlainGeometry();
    }
    _placing.reset();
}

void DesktopApp::KeepPlainGeometry() {
    const Uint32 flags = SDL_GetWindowFlags(_window);
    if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) {
        return;
    }
    SDL_GetWindowPosition(_window, &_plain.x, &_plain.y);
    SDL_GetWindowSize(_window, &_plain.width, &_plain.height);
}

WindowState DesktopApp::State() const {
    WindowState state = _plain;
    if (_window != nullptr) {
        const Uint32 flags = SDL_GetWindowFlags(_window);
        state.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0 && (flags & SDL_WINDOW_FULLSCREEN) == 0;
    }
    return state;
}

bool DesktopApp::fullscreen() const {
    return _window != nullptr && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopApp::ToggleFullscreen() {
    if (_window == nullptr) {
        return;
    }
    _redraw = true;
    if (!fullscreen()) {
        KeepPlainGeometry();
        // The desktop's own mode: no mode switch.
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(_window, 0);
    // Without a window manager to put it back, the window would keep the screen's size.
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED) == 0) {
        SDL_SetWindowSize(_window, _plain.width, _plain.height);
        SDL_SetWindowPosition(_window, _plain.x, _plain.y);
    }
}

std::string DesktopApp::rendererName() const {
    SDL_RendererInfo info{};
    if (_renderer == nullptr || SDL_GetRendererInfo(_renderer, &info) != 0 || info.name == nullptr) {
        return {};
    }
    return info.name;
}

platform::Vector2 DesktopApp::ToScreen(float windowX, float windowY) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const auto outputWidth = static_cast<float>(_output.width());
    const auto outputHeight = static_cast<float>(_output.height());
    const float scaleX = outputWidth / static_cast<float>(std::max(1, windowWidth));
    const float scaleY = outputHeight / static_cast<float>(std::max(1, windowHeight));
    return {windowX * scaleX, outputHeight - windowY * scaleY};
}

void DesktopApp::FollowWindowSize(platform::Scene& scene) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) == 0) {
        _output.Follow(scene.camera(), width, height, _sceneRenderer.referenceSize);
    }
}

void DesktopApp::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _running = false;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _feed.pointers().CancelAll();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            _redraw = true;
        } else if (event.window.event == SDL_WINDOWEVENT_MOVED ||
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            KeepPlainGeometry();
        }
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            ToggleFullscreen();
        } else if (const std::optional<platform::Key> key = KeyOf(event.key.keysym)) {
            _feed.PressKey(*key, event.key.repeat != 0 ? feed::FrameFeed::KeyPress::Repeat
                                                       : feed::FrameFeed::KeyPress::First);
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        _redraw = true;
        break;
    // Mouse events that SDL makes up from touches are left out: the touches come on their own.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            _feed.pointers().Down(feed::TouchTracker::MOUSE, ToScreen(static_cast<float>(event.button.x),
                                                                      static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const platform::Vector2 mouse =
                ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            _feed.MoveMouse(mouse);
            _feed.pointers().Move(feed::TouchTracker::MOUSE, mouse);
        }
        break;
    // A pinch needs two fingers; with a mouse the wheel resizes what lies under it instead.
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            const float notches = event.wheel.preciseY;
            _feed.TurnWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            _feed.pointers().Up(feed::TouchTracker::MOUSE, ToScreen(static_cast<float>(event.button.x),
                                                                    static_cast<float>(event.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        const platform::Vector2 screen{event.tfinger.x * static_cast<float>(_output.width()),
                                       (1.0F - event.tfinger.y) * static_cast<float>(_output.height())};
        const std::int64_t finger = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) {
            _feed.pointers().Down(finger, screen);
        } else if (event.type == SDL_FINGERMOTION) {
            _feed.pointers().Move(finger, screen);
        } else {
            _feed.pointers().Up(finger, screen);
        }
        break;
    }
    default:
        break;
    }
}

void DesktopApp::WriteObjectMap(const platform::Scene& scene, float elapsed) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    _objectMap->SetFrame(_frames);
    _objectMap->SetSizes({static_cast<float>(_output.width()), static_cast<float>(_output.height())},
                         {static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
    const bool written = _objectMap->Update(scene, elapsed);
    if (!written && !_objectMapFailed) {
        platform::Log("object map: cannot write the file; trying again");
    }
    _objectMapFailed = !written;
}

void DesktopApp::WaitForEvent(int timeoutMs) {
    // A quit signal must be an event to a window asleep; made at the first wait, off the start's way.
    QuitSignals::WakeEventWaits();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs) != 0) {
        HandleEvent(event);
    }
}

void DesktopApp::Run(platform::Scene& scene, int frameLimit) {
    FollowWindowSize(scene);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto frameTicks = static_cast<Uint64>(frequency * FRAME_TIME);
    Uint64 last = SDL_GetPerformanceCounter();
    SDL_Event event;
    for (int frame = 0; _running && !QuitSignals::Raised() && (frameLimit <= 0 || frame < frameLimit);
         ++frame) {
        ++_frames;
        FollowWindowSize(scene);
        if (_placing) {
            SettlePlacement();
        }
        while (SDL_PollEvent(&event) != 0) {
            HandleEvent(event);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;

        // A frame at rest would change nothing, whatever its length: it is not stepped, and once it
        // is on screen the window sleeps until an event comes.
        const bool atRest =
            !_feed.StepUnlessAtRest(scene, std::min(elapsed, feed::FrameFeed::MAX_FRAME_TIME));
        if (!atRest) {
            ++_framesStepped;
        }

        if (_objectMap) {
            WriteObjectMap(scene, elapsed);
        }
        // A frame like the one on screen is neither drawn nor presented: at rest the window costs
        // only the scene's step. The shown list is the renderer's last, so when nothing the build
        // reads has changed since, there is no list to make either.
        bool unchanged = !_redraw && !_sceneRenderer.Stale(scene);
        if (!unchanged) {
            const render::DrawList& list = _sceneRenderer.Refresh(scene);
            unchanged = !_redraw && list == _shown;
            if (!unchanged) {
                // The window's pixels hold the shown list's picture unless they were lost: then
                // only what changed since is painted again.
                if (_redraw) {
                    _backend->Draw(list);
                } else {
                    _backend->DrawChanges(list, _shown);
                }
                SDL_RenderPresent(_renderer);
                if (!_firstPresented) {
                    _firstPresented = std::chrono::system_clock::now();
                }
                _shown = list;
                _redraw = false;
                ++_framesDrawn;
            }
        }
        if (atRest && unchanged) {
            // The object map is written on a clock of frames, and a limited run counts frames: both
            // wait at most a frame. The frame after a wait is told it lasted one frame, as it would
            // have had the window been stepping.
            const bool byFrames = frameLimit > 0 || _objectMap.has_value();
            int timeoutMs = byFrames ? static_cast<int>(FRAME_TIME * 1000.0) : -1;
            if (const int audioMs = _audio != nullptr ? _audio->Rest() : -1;
                audioMs >= 0 && (timeoutMs < 0 || audioMs < timeoutMs)) {
                timeoutMs = audioMs;
            }
            WaitForEvent(timeoutMs);
            last = SDL_GetPerformanceCounter() - frameTicks;
        } else if (!_vsync || unchanged) {
            // Without a present that waits for vertical sync, keep to about 60 frames a second
            // instead of spinning.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < FRAME_TIME) {
                SDL_Delay(static_cast<Uint32>((FRAME_TIME - spent) * 1000.0));
            }
        }
    }
}

} // namespace desktop
