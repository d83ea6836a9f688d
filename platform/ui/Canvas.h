#pragma once

namespace platform {

class Scene;

/// The UI layer's layout pass. Rectangles are computed from their transforms whenever they are read;
/// only the layout components (content-size fitters, then row layouts) hold results, and they run
/// when asked.
class Canvas {
public:
    /// Runs every active fitter, then every active row layout of the scene, so that rectangles read
    /// next are current.
    static void ForceUpdateCanvases(Scene& scene);
};

} // namespace platform
