// Runs the app's scene without a window for a number of frames and says what it did.
#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/review/UnsupportedReviewService.h"
#include "platform/system/DesktopDevice.h"
#include "platform/system/StderrLog.h"
#include "platform/system/SystemClock.h"
#include "platform/system/SystemRandom.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Returns the exit code: 2 for unusable arguments, before any service or scene exists, and 0 once
// the frames have run. Exceptions pass through to main.
int Run(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing `--frames` with no number after it fails the second test and ends in the
        // usage message.
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--frames N]\n", argv[0]);
            return 2;
        }
    }
    // Locals are destroyed in reverse order, so these outlive `services`, which is given their
    // addresses, and the scene and runner go first of all.
    platform::DesktopDevice device;
    platform::StderrLog log;
    platform::SystemClock clock;
    platform::SystemRandom random;
    platform::UnsupportedReviewService review;
    const platform::ScopedServices services(
        {.device = &device, .log = &log, .clock = &clock, .random = &random, .review = &review});

    platform::Scene scene;
    app::BuildAppScene(scene);
    headless::HeadlessRunner runner(scene);
    runner.Step(frames);
    std::printf("ran %ld frames of the scene (%zu objects), data in %s\n", scene.frameCount(),
                scene.objects().size(), device.ApplicationDataPath().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Exit code 1 tells a failed run from the 2 of wrong usage.
        std::fprintf(stderr, "soroban-headless: %s\n", error.what());
        return 1;
    }
}
