#pragma once

namespace platform {
class Scene;
}

namespace app {

/// Builds the app's one scene: every object, its scene data and the wiring of its events. The
/// device services must be installed first (platform::Engine()).
void BuildAppScene(platform::Scene& scene);

} // namespace app
