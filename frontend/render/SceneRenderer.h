#pragma once

#include "frontend/render/DrawList.h"
#include "frontend/render/DrawPlan.h"
#include "frontend/render/PixelMapping.h"
#include "platform/Color.h"
#include "platform/ReferenceScreen.h"
#include "platform/Vector.h"

#include <cstdint>
#include <vector>

namespace platform {
class Camera;
class GameObject;
class Scene;
} // namespace platform

namespace render {

/// Turns a scene, seen through its camera, into a draw list: objects in the scene's drawing order,
/// inactive objects, fully transparent ones and those flattened to no height left out, every colour
/// multiplied by the alpha of the object's groups (each clamped to 0..1). Images fill their UI
/// rectangle; texts are split into one command per line.
///
/// Why it keeps a list of its own: a window asks for the scene at every frame, and at rest nothing
/// has changed. Refresh first compares the scene's change counters and the camera with those of the
/// last build (a few comparisons); when a few objects' drawn values changed and the scene's look log
/// still reaches back to the last build, it makes only their commands again, in place. Anything
/// else (a new drawing order, activity, camera or text, or a log that no longer reaches back) costs
/// a whole build, which reads every drawn object.
class SceneRenderer {
public:
    /// World units of the portrait layout the camera is fitted to (720x1280, turned on its side on a
    /// landscape target), painted in `pageColor`.
    platform::Vector2 referenceSize = platform::REFERENCE_SCREEN;
    /// Colour of the page under the scene; the letterbox bars around it show the target's clear colour.
    platform::Color pageColor{0.93F, 0.90F, 0.84F, 1.0F};
    /// Whether the page is painted at all.
    bool drawPage = true;

    /// Rebuilds `list` whole for the scene's current state, reusing its storage.
    void Build(const platform::Scene& scene, DrawList& list) const;
    /// Whether a Build now could differ from the last: another scene, or a change of its looks,
    /// drawing order, activity or camera, or of this renderer's settings, since.
    bool Stale(const platform::Scene& scene) const;
    /// The own list brought up to date: untouched while not stale, patched where only a few drawn
    /// values changed (none of them text, none appearing or vanishing, none with a new command
    /// count), built whole otherwise.
    const DrawList& Refresh(const platform::Scene& scene);
    /// Whether the last Refresh made only the commands of what changed.
    bool lastRefreshPatched() const { return _patched; }

    /// A world rectangle (two opposite corners) in target pixels, top-left origin.
    static PixelRect ToPixels(const platform::Camera& camera, platform::Vector3 cornerA,
                              platform::Vector3 cornerB);

private:
    /// What a build depends on, the scene's drawn values standing as its count of look changes; the
    /// drawing-order version tells apart a scene made where another was.
    struct Basis {
        const platform::Scene* scene = nullptr;
        std::uint64_t lookChanges = 0;
        std::uint64_t drawOrderVersion = 0;
        std::uint64_t activityVersion = 0;
        platform::Vector3 cameraPosition;
        float orthographicSize = 0.0F;
        int pixelWidth = 0;
        int pixelHeight = 0;
        platform::Vector2 referenceSize;
        platform::Color pageColor;
        bool drawPage = false;

        friend bool operator==(const Basis&, const Basis&) = default;
    };
    Basis BasisOf(const platform::Scene& scene) const;

    /// Where the last build put an entry's commands.
    struct Drawn {
        int first = 0;
        int count = 0;
        /// The build came to the entry: no object above it was passed over.
        bool reached = false;
        /// And drew it: it was neither fully transparent nor flattened.
        bool visible = false;
    };
    /// Makes again, in the own list, the commands of every object logged since the last build; false,
    /// with the list part made, where that cannot be done.
    bool Patch(const platform::Scene& scene);
    bool PatchEntry(const PixelMapping& mapping, std::size_t index);

    /// Draws one active object whose combined group alpha is `alpha` (above 0).
    void AddObject(const PixelMapping& mapping, const DrawPlan::Entry& entry, float alpha,
                   DrawList& list) const;

    /// The scene's drawing order as the build walks it, renewed with the order or the activity.
    mutable DrawPlan _plan;
    /// The combined alpha of each entry of the plan, reused from build to build.
    mutable std::vector<float> _alphas;
    /// The basis of the last build; a null scene before the first.
    mutable Basis _built;
    /// For each entry of the plan, what the last build drew of it.
    mutable std::vector<Drawn> _drawn;
    /// Whether the last build was into `_own`, so that `_drawn` and `_alphas` describe it.
    mutable bool _ownIsLast = false;
    DrawList _own;
    /// The commands of one object being made again.
    DrawList _scratch;
    bool _patched = false;
};

} // namespace render
