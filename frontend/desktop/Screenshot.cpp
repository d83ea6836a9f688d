/*
 * Runs a scene through its script and then frame by frame, drawing those frames off-screen and
 * saving the last as a PNG.
 */
#include "frontend/desktop/Screenshot.h"

#include "frontend/desktop/OffscreenRenderer.h"
#include "frontend/desktop/QuitSignals.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"

#include <algorithm>

namespace desktop {

bool Screenshot::Take(platform::Scene& scene, int frames, const std::string& path, std::string& error,
                      std::span<const headless::ScreenStep> steps, int width, int height) {
    OffscreenRenderer renderer(width, height);
    if (!renderer.ok()) {
        error = renderer.error();
        return false;
    }
    headless::HeadlessRunner runner(scene, renderer.width(), renderer.height());
    renderer.FitCamera(scene);
    if (!headless::ScreenScript::Run(runner, steps, error)) {
        return false;
    }
    // A count of zero or less still runs and draws one frame, so that there is a picture to write.
    // The signal is looked at before each frame, so a long run ends early.
    for (int i = 0; i < std::max(1, frames); ++i) {
        if (QuitSignals::Raised()) {
            error = "stopped by a signal before the screenshot was taken";
            return false;
        }
        runner.Step();
        renderer.Render(scene);
    }
    return renderer.WritePng(path, &error);
}

} // namespace desktop
