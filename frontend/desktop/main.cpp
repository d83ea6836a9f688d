// The desktop app: the scene in a window, or with --screenshot drawn off-screen into a PNG file.
// With SOROBAN_OBJECT_MAP=FILE set, the window keeps a map of where its shown objects are in FILE,
// for scripts that drive it with synthetic input.
#include "app/AppScene.h"
#include "frontend/desktop/DesktopApp.h"
#include "frontend/desktop/Screenshot.h"
#include "frontend/desktop/SdlAudioOutput.h"
#include "frontend/headless/ScratchDataDevice.h"
#include "frontend/headless/ScreenScript.h"
#include "platform/Scene.h"
#include "platform/review/UnsupportedReviewService.h"
#include "platform/system/DesktopDevice.h"
#include "platform/system/StderrLog.h"
#include "platform/system/SystemClock.h"
#include "platform/system/SystemRandom.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace {

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--screenshot FILE [--screen NAME] [--tap OBJECT]...] [--frames N] "
                 "[--print-first-frame-time]\n",
                 program);
    std::fprintf(stderr, "screens: %s\n", headless::ScreenScript::Names().c_str());
    return 2;
}

int Run(int argc, char** argv) {
    std::string screenshot;
    // Unset, a screenshot is taken after 60 frames and the window stays open until it is closed.
    std::optional<int> frames;
    std::vector<headless::ScreenStep> steps;
    bool scripted = false;
    bool printFirstFrameTime = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--tap" && i + 1 < argc) {
            steps.push_back(headless::ScreenStep::Tap(argv[++i]));
        } else if (arg == "--screen" && i + 1 < argc) {
            const headless::ScreenScript* screen = headless::ScreenScript::Find(argv[++i]);
            if (screen == nullptr) {
                return Usage(argv[0]);
            }
            steps.insert(steps.end(), screen->steps.begin(), screen->steps.end());
            scripted = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || value < 1 || value > 1000000) {
                return Usage(argv[0]);
            }
            frames = static_cast<int>(value);
        } else if (arg == "--print-first-frame-time") {
            printFirstFrameTime = true;
        } else {
            return Usage(argv[0]);
        }
    }

    platform::DesktopDevice device;
    platform::StderrLog log;
    platform::SystemClock clock;
    platform::SystemRandom random;
    platform::UnsupportedReviewService review;

    if (screenshot.empty() && !steps.empty()) {
        return Usage(argv[0]);
    }
    if (!screenshot.empty()) {
        // A named screen is reached from a first start's records, which must not become the user's.
        std::optional<headless::ScratchDataDevice> scratch;
        if (scripted) {
            scratch.emplace(device);
        }
        platform::IDevice* shown = scratch ? static_cast<platform::IDevice*>(&*scratch) : &device;
        const platform::ScopedServices services(
            {.device = shown, .log = &log, .clock = &clock, .random = &random, .review = &review});
        platform::Scene scene;
        app::BuildAppScene(scene);
        std::string error;
        if (!desktop::Screenshot::Take(scene, frames.value_or(60), screenshot, error, steps)) {
            std::fprintf(stderr, "soroban: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }

    desktop::DesktopApp window;
    desktop::SdlAudioOutput audio;
    const platform::ScopedServices services({.device = &device,
                                             .log = &log,
                                             .clock = &clock,
                                             .random = &random,
                                             .audio = &audio,
                                             .review = &review});
    platform::Scene scene;
    // Building the scene needs nothing of SDL's, so it is done while SDL opens the window; it starts
    // once SDL's video has, which goes slower beside it.
    std::future<void> built;
    std::string error;
    const bool opened = window.Open(
        error, [&] { built = std::async(std::launch::async, [&scene] { app::BuildAppScene(scene); }); });
    // An Open that failed before SDL's video started started no build.
    if (built.valid()) {
        built.get();
    }
    if (!opened) {
        std::fprintf(stderr, "soroban: %s\n", error.c_str());
        return 1;
    }
    if (const char* map = std::getenv("SOROBAN_OBJECT_MAP"); map != nullptr && *map != '\0') {
        window.WriteObjectMapTo(map);
    }
    // The window shows its first frame before the audio device is opened, which takes a while.
    const int limit = frames.value_or(0);
    window.Run(scene, 1);
    audio.Open();
    if (limit != 1) {
        window.Run(scene, limit > 1 ? limit - 1 : 0);
    }
    if (printFirstFrameTime && window.firstPresented()) {
        // Microseconds since the epoch, for a start-up benchmark to set against the time it started us.
        const auto since = window.firstPresented()->time_since_epoch();
        std::printf(
            "first frame presented %lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A failure no component can recover from (the data directory cannot be made, say) ends the app
    // with one line that says why, instead of an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soroban: %s\n", error.what());
        return 1;
    }
}
