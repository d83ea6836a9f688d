#pragma once

#include "frontend/render/DrawList.h"
#include "frontend/render/DrawPlan.h"
#include "frontend/render/PixelMapping.h"
#include "platform/Color.h"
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
class SceneRenderer {
public:
    /// The portrait reference layout the camera is fitted to (turned on its side on a landscape
    /// target). It is painted in `pageColor` under the scene, so that the letterbox bars around it
    /// (the target's clear colour) show where the layout ends.
    platform::Vector2 referenceSize{720.0F, 1280.0F};
    platform::Color pageColor{0.93F, 0.90F, 0.84F, 1.0F};
    bool drawPage = true;

    /// Rebuilds `list` for the scene's current state, reusing its storage.
    void Build(const platform::Scene& scene, DrawList& list) const;
    /// Whether a Build of `scene` now could differ from the last one: it was of another scene, or
    /// since then the scene's look, drawing order or activity changed, or its camera, or this
    /// renderer's settings. When it is false, the last list built is the scene as it is; checking
    /// costs a few comparisons, where a build reads every drawn object.
    bool Stale(const platform::Scene& scene) const;
    /// Brings the renderer's own list up to date with the scene and returns it, as a window does
    /// at every frame. Nothing is done while it is not stale. When only the drawn values of a few
    /// objects changed since (the scene's change log reaches back to the last build, and nothing
    /// that changed draws text, appears or vanishes, or makes more or fewer commands than before),
    /// only their commands are made again, in place; otherwise the list is built whole.
    const DrawList& Refresh(const platform::Scene& scene);
    /// Whether the last Refresh made only the commands of what changed.
    bool lastRefreshPatched() const { return _patched; }

    /// A world rectangle (two opposite corners) in target pixels, top-left origin.
    static PixelRect ToPixels(const platform::Camera& camera, platform::Vector3 cornerA,
                              platform::Vector3 cornerB);

private:
    /// What a build depends on besides the drawn values of the scene's objects, which the scene's
    /// count of look changes stands for. The count is the scene's own, but its drawing-order
    /// version is never the same for two scenes, so a scene made where another was is told apart.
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
    /// Makes again, in the own list, the commands of every object the scene's log names since the
    /// last build; false, with the list left part made, where that cannot be done.
    bool Patch(const platform::Scene& scene);
    bool PatchEntry(const PixelMapping& mapping, std::size_t index);

    /// Draws one active object whose combined group alpha is `alpha` (above 0).
    void AddObject(const PixelMapping& mapping, const DrawPlan::Entry& entry, float alpha,
                   DrawList& list) const;

    /// The scene's drawing order as the build walks it, renewed as the scene's order or activity change.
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
