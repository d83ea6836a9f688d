#pragma once

#include "frontend/render/DrawList.h"
#include "frontend/render/DrawPlan.h"
#include "frontend/render/PixelMapping.h"
#include "platform/Color.h"
#include "platform/Vector.h"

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
    /// The reference layout the camera is fitted to. It is painted in `pageColor` under the scene, so
    /// that the letterbox bars around it (the target's clear colour) show where the layout ends.
    platform::Vector2 referenceSize{720.0F, 1280.0F};
    platform::Color pageColor{0.93F, 0.90F, 0.84F, 1.0F};
    bool drawPage = true;

    /// Rebuilds `list` for the scene's current state, reusing its storage.
    void Build(const platform::Scene& scene, DrawList& list) const;

    /// A world rectangle (two opposite corners) in target pixels, top-left origin.
    static PixelRect ToPixels(const platform::Camera& camera, platform::Vector3 cornerA,
                              platform::Vector3 cornerB);

private:
    /// Draws one active object whose combined group alpha is `alpha` (above 0).
    void AddObject(const PixelMapping& mapping, const DrawPlan::Entry& entry, float alpha,
                   DrawList& list) const;

    /// The scene's drawing order as the build walks it, renewed as the scene's order or activity change.
    mutable DrawPlan _plan;
    /// The combined alpha of each entry of the plan, reused from build to build.
    mutable std::vector<float> _alphas;
};

} // namespace render
