#include "frontend/desktop/Screenshot.h"

#include "frontend/desktop/OffscreenRenderer.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"

#include <algorithm>

namespace desktop {

bool Screenshot::Take(platform::Scene& scene, int frames, const std::string& path, std::string& error,
                      const std::vector<std::string>& taps) {
    OffscreenRenderer renderer;
    if (!renderer.ok()) {
        error = renderer.error();
        return false;
    }
    headless::HeadlessRunner runner(scene, renderer.width(), renderer.height());
    renderer.FitCamera(scene);
    for (const std::string& name : taps) {
        runner.Step();
        if (!runner.Tap(name)) {
            error = "no object " + name + " to tap";
            return false;
        }
        runner.Step(TAP_SETTLE_FRAMES);
    }
    for (int i = 0; i < std::max(1, frames); ++i) {
        runner.Step();
        renderer.Render(scene);
    }
    if (!renderer.WritePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace desktop
