// The desktop app: the scene in a window, or with --screenshot drawn off-screen into a PNG file.
// With SOROBAN_OBJECT_MAP=FILE set, the window keeps a map of where its shown objects are in FILE,
// for scripts that drive it with synthetic input.
#include "app/AppScene.h"
#include "frontend/desktop/CommandLine.h"
#include "frontend/desktop/DesktopApp.h"
#include "frontend/desktop/QuitSignals.h"
#include "frontend/desktop/Screenshot.h"
#include "frontend/desktop/SdlAudioOutput.h"
#include "frontend/desktop/WindowStateFile.h"
#include "frontend/desktop/WindowTitle.h"
#include "frontend/headless/ScratchDataDevice.h"
#include "grading/RecordsExport.h"
#include "platform/Scene.h"
#include "platform/review/UnsupportedReviewService.h"
#include "platform/system/DesktopDevice.h"
#include "platform/system/StderrLog.h"
#include "platform/system/SystemClock.h"
#include "platform/system/SystemRandom.h"
#include "storage/RecordError.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <malloc.h>
#include <optional>
#include <span>
#include <string>

namespace {

/// Writes the user's records to `file` as CSV: the records are read where the app keeps them, and
/// nothing is written there (the data directory is not even made when it is missing).
int ExportRecords(const std::string& file) {
    platform::DesktopDevice device;
    platform::StderrLog log;
    platform::SystemClock clock;
    platform::SystemRandom random;
    const platform::ScopedServices services({&device, &log, &clock, &random, nullptr, nullptr, nullptr});
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    try {
        const std::string directory =
            platform::DesktopDevice::DataPathFor(variable("XDG_DATA_HOME"), variable("HOME"));
        RecordsExport::Write(directory + "/AppData", file,
                             device.Language() == platform::SystemLanguage::Japanese);
    } catch (const RecordError& error) {
        // In place and whole, only not yet synced to the disk.
        if (error.reason() == RecordError::Reason::SavedNotDurable) {
            std::fprintf(stderr, "soroban: %s\n", error.what());
            return 0;
        }
        std::fprintf(stderr, "soroban: cannot export: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soroban: cannot export: %s\n", error.what());
        return 1;
    }
    return 0;
}

int Run(int argc, char** argv) {
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc > 0 ? argc : 0));
    const desktop::CommandLine line =
        desktop::CommandLine::Parse(arguments.empty() ? arguments : arguments.subspan(1));
    switch (line.action) {
    case desktop::CommandLine::Action::Help:
        std::fputs(desktop::CommandLine::HelpText().c_str(), stdout);
        return 0;
    case desktop::CommandLine::Action::Version:
        std::fputs(desktop::CommandLine::VersionText().c_str(), stdout);
        return 0;
    case desktop::CommandLine::Action::Refused:
        std::fprintf(stderr, "%s\n", line.error.c_str());
        return 2;
    case desktop::CommandLine::Action::Export:
        return ExportRecords(line.exportFile);
    case desktop::CommandLine::Action::Run:
        break;
    }
    platform::DesktopDevice device;
    platform::StderrLog log;
    platform::SystemClock clock;
    platform::SystemRandom random;
    platform::UnsupportedReviewService review;

    if (!line.screenshot.empty()) {
        // A named screen is reached from a first start's records, which must not become the user's.
        std::optional<headless::ScratchDataDevice> scratch;
        if (line.scripted) {
            scratch.emplace(device);
        }
        platform::IDevice* shown = scratch ? static_cast<platform::IDevice*>(&*scratch) : &device;
        const platform::ScopedServices services(
            {.device = shown, .log = &log, .clock = &clock, .random = &random, .review = &review});
        platform::Scene scene;
        app::BuildAppScene(scene);
        std::string error;
        const desktop::CommandLine::Size size = line.size.value_or(
            desktop::CommandLine::Size{desktop::DEFAULT_WINDOW_WIDTH, desktop::DEFAULT_WINDOW_HEIGHT});
        if (!desktop::Screenshot::Take(scene, line.frames.value_or(60), line.screenshot, error, line.steps,
                                       size.width, size.height)) {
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
    const desktop::WindowStateFile windowState(device.PersistentDataPath());
    window.SetTitle(std::string(desktop::WindowTitle(device.Language())));
    // A Wayland compositor finds the window's desktop entry, and so its icon, by the app id, which
    // SDL takes from this variable or else from the program's name. A value already set is kept.
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", device.PackageIdentifier().c_str(), 0);
    const desktop::WindowState kept = windowState.Load();
    window.RestoreState(kept);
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
    // Asked to quit during the start: the scene is made, so it goes as at a quit from the window.
    if (desktop::QuitSignals::Raised()) {
        return 0;
    }
    if (const char* map = std::getenv("SOROBAN_OBJECT_MAP"); map != nullptr && *map != '\0') {
        window.WriteObjectMapTo(map);
    }
    // The window shows its first frame before the audio device is opened, which takes a while.
    const int limit = line.frames.value_or(0);
    window.Run(scene, 1);
    audio.Open();
    window.LetRest(audio);
    if (limit != 1) {
        window.Run(scene, limit > 1 ? limit - 1 : 0);
    }
    // A save is synced to the disk: not made when the window was left as it was found.
    if (const desktop::WindowState left = window.State(); left != kept) {
        windowState.Save(left);
    }
    if (line.printFirstFrameTime && window.firstPresented()) {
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
    // The heap grows 2 MiB at a time rather than a page at a time, as a thread's heap otherwise does:
    // the scene built on a thread at the start would make a system call for every page it fills.
    // Pages are still only taken when first written.
    mallopt(M_TOP_PAD, 2 << 20);
    // A failure no component can recover from (the data directory cannot be made, say) ends the app
    // with one line that says why, instead of an abort.
    desktop::QuitSignals::Install();
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soroban: %s\n", error.what());
        return 1;
    }
}
