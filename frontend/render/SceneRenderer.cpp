#include "frontend/render/SceneRenderer.h"

#include "frontend/render/ControlShapes.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace render {
namespace {

platform::Color WithAlpha(platform::Color color, float alpha) {
    color.a *= alpha;
    return color;
}

/// Entries fetched ahead of the one being drawn.
constexpr std::size_t PREFETCH_AHEAD = 8;

void Prefetch(const DrawPlan::Entry& entry) {
    __builtin_prefetch(entry.object);
    __builtin_prefetch(reinterpret_cast<const char*>(entry.object) + 64);
    __builtin_prefetch(reinterpret_cast<const char*>(entry.object) + 128);
    __builtin_prefetch(entry.group);
    __builtin_prefetch(entry.rect);
    __builtin_prefetch(entry.image);
    __builtin_prefetch(entry.text);
}

int CountLines(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

PixelRect SceneRenderer::ToPixels(const platform::Camera& camera, platform::Vector3 cornerA,
                                  platform::Vector3 cornerB) {
    return PixelMapping(camera).Map(cornerA.x, cornerA.y, cornerB.x, cornerB.y);
}

SceneRenderer::Basis SceneRenderer::BasisOf(const platform::Scene& scene) const {
    const platform::Camera& camera = scene.camera();
    return {&scene,
            scene.LookChangeCount(),
            scene.DrawOrderVersion(),
            scene.ActivityVersion(),
            camera.position,
            camera.orthographicSize,
            camera.pixelWidth(),
            camera.pixelHeight(),
            referenceSize,
            pageColor,
            drawPage};
}

bool SceneRenderer::Stale(const platform::Scene& scene) const {
    return !(BasisOf(scene) == _built);
}

void SceneRenderer::Build(const platform::Scene& scene, DrawList& list) const {
    _built = BasisOf(scene);
    _ownIsLast = &list == &_own;
    const platform::Camera& camera = scene.camera();
    const PixelMapping mapping(camera);
    list.Clear();
    list.targetWidth = camera.pixelWidth();
    list.targetHeight = camera.pixelHeight();
    list.pixelsPerUnit = mapping.pixelsPerUnit();

    if (drawPage) {
        const platform::ScreenOrientation orientation = camera.orientation();
        platform::Vector2 half = platform::OrientedReference(referenceSize, orientation) * 0.5F;
        // A screen longer than the reference (a tall phone) shows the page to its ends; the scene
        // puts the abacus at the far end. Bars are left only across the reference's short side.
        const float visibleHalfHeight = camera.orthographicSize;
        const float visibleHalfWidth = visibleHalfHeight * static_cast<float>(camera.pixelWidth()) /
                                       static_cast<float>(camera.pixelHeight());
        if (orientation == platform::ScreenOrientation::Portrait) {
            half.y = std::max(half.y, visibleHalfHeight);
        } else {
            half.x = std::max(half.x, visibleHalfWidth);
        }
        const platform::Vector2 centre = camera.position.XY();
        list.AddShape(platform::Sprite::Rect,
                      mapping.Map(centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y),
                      pageColor);
    }
    // Each object's alpha is its nearest ancestor's in the plan (computed just before, ancestors come
    // first) times its own group's. A subtree that is fully transparent or flattened to no height
    // draws nothing, and is passed over whole.
    _plan.Refresh(scene);
    const auto& entries = _plan.entries();
    _alphas.resize(entries.size());
    _drawn.assign(entries.size(), Drawn{});
    for (std::size_t i = 0; i < entries.size();) {
        // Objects and components lie apart on the heap; fetching a few entries ahead hides the wait.
        if (i + PREFETCH_AHEAD < entries.size()) {
            Prefetch(entries[i + PREFETCH_AHEAD]);
        }
        const DrawPlan::Entry& entry = entries[i];
        const platform::GameObject& object = *entry.object;
        float alpha = entry.parent < 0 ? 1.0F : _alphas[static_cast<std::size_t>(entry.parent)];
        if (entry.group != nullptr) {
            alpha *= entry.group->ClampedAlpha();
        }
        Drawn& drawn = _drawn[i];
        drawn.reached = true;
        // The plan holds only objects active in the hierarchy.
        if (!(alpha > 0.0F) || object.transform().lossyScale().y == 0.0F) {
            i = static_cast<std::size_t>(entry.end);
            continue;
        }
        drawn.visible = true;
        _alphas[i] = alpha;
        drawn.first = static_cast<int>(list.commands().size());
        AddObject(mapping, entry, alpha, list);
        drawn.count = static_cast<int>(list.commands().size()) - drawn.first;
        ++i;
    }
}

const DrawList& SceneRenderer::Refresh(const platform::Scene& scene) {
    _patched = false;
    if (_ownIsLast && !Stale(scene)) {
        return _own;
    }
    if (_ownIsLast && Patch(scene)) {
        _patched = true;
        return _own;
    }
    Build(scene, _own);
    return _own;
}

bool SceneRenderer::Patch(const platform::Scene& scene) {
    // Only drawn values may have changed: the objects, their order and activity, the camera and the
    // page are as they were.
    Basis now = BasisOf(scene);
    const std::uint64_t changes = now.lookChanges;
    now.lookChanges = _built.lookChanges;
    if (!(now == _built) || changes - _built.lookChanges > platform::Scene::LOOK_LOG) {
        return false;
    }
    const PixelMapping mapping(scene.camera());
    _scratch.pixelsPerUnit = _own.pixelsPerUnit;
    for (std::uint64_t change = _built.lookChanges; change < changes; ++change) {
        const platform::GameObject* object = scene.LookChangeAt(change);
        if (object == nullptr) {
            return false;
        }
        // A transform or a group changes what lies below it too. An entry may be made twice, when
        // both it and an object above it changed; the second time sees the latest of both.
        const auto [first, end] = _plan.EntriesOfSubtree(scene, object->drawIndex());
        for (int index = first; index < end; ++index) {
            if (!PatchEntry(mapping, static_cast<std::size_t>(index))) {
                return false;
            }
        }
    }
    _built.lookChanges = changes;
    return true;
}

bool SceneRenderer::PatchEntry(const PixelMapping& mapping, std::size_t index) {
    Drawn& drawn = _drawn[index];
    if (!drawn.reached) {
        // Passed over with an object above that stays as transparent or as flat as it was.
        return true;
    }
    const DrawPlan::Entry& entry = _plan.entries()[index];
    // Text lines are kept apart from the commands, in the order drawn: a line of another length
    // would move every later one.
    if (entry.text != nullptr) {
        return false;
    }
    float alpha = entry.parent < 0 ? 1.0F : _alphas[static_cast<std::size_t>(entry.parent)];
    if (entry.group != nullptr) {
        alpha *= entry.group->ClampedAlpha();
    }
    const bool visible = alpha > 0.0F && entry.object->transform().lossyScale().y != 0.0F;
    if (visible != drawn.visible) {
        // What lies below appears or vanishes with it.
        return false;
    }
    if (!visible) {
        return true;
    }
    _alphas[index] = alpha;
    _scratch.Clear();
    AddObject(mapping, entry, alpha, _scratch);
    if (_scratch.commands().size() != static_cast<std::size_t>(drawn.count)) {
        return false;
    }
    _own.OverwriteShapes(static_cast<std::size_t>(drawn.first), _scratch.commands());
    return true;
}

void SceneRenderer::AddObject(const PixelMapping& mapping, const DrawPlan::Entry& entry, float alpha,
                              DrawList& list) const {
    const platform::GameObject& object = *entry.object;
    const platform::UIRect* rect = entry.rect;
    const platform::Image* image = entry.image;
    const platform::Text* text = entry.text;
    const platform::Toggle* toggle = entry.toggle;
    const platform::Slider* slider = entry.slider;
    // The plan keeps only enabled components, and images and controls only on objects with a
    // rectangle.
    const bool drawsImage = image != nullptr;
    const bool drawsText = text != nullptr && !text->text().empty();
    if (!drawsImage && !drawsText && toggle == nullptr && slider == nullptr) {
        return;
    }

    PixelRect box;
    if (rect != nullptr) {
        const platform::UIRect::Bounds b = rect->WorldBoundsAt(object.transform());
        box = mapping.Map(b.left, b.bottom, b.right, b.top);
    } else {
        const platform::Vector3 centre = object.transform().position();
        box = mapping.Map(centre.x, centre.y, centre.x, centre.y);
    }

    if (drawsImage) {
        const platform::Color color = WithAlpha(image->DrawnColor(), alpha);
        const bool empty = image->filled() && image->fillAmount() <= 0.0F;
        if (color.a > 0.0F && box.w > 0.0F && box.h > 0.0F && !empty) {
            if (image->filled() && image->fillAmount() < 1.0F) {
                list.AddFilledShape(image->sprite(), box, color, image->fillMethod(), image->fillAmount());
            } else {
                list.AddShape(image->sprite(), box, color);
            }
        }
    }

    if (toggle != nullptr) {
        AddToggleShapes(*toggle, box, alpha, list);
    }
    if (slider != nullptr) {
        AddSliderShapes(*slider, box, alpha, list);
    }

    if (drawsText) {
        const platform::Color color = WithAlpha(text->color(), alpha);
        const float size =
            text->fontSize() * std::abs(object.transform().lossyScale().y) * list.pixelsPerUnit;
        if (color.a <= 0.0F || size <= 0.0F) {
            return;
        }
        // Lines are stacked from the top of a block centred on the box.
        const std::string_view all = text->text();
        const int lines = CountLines(all);
        float top = box.y + (box.h - size * static_cast<float>(lines)) * 0.5F;
        std::size_t start = 0;
        while (start <= all.size()) {
            std::size_t end = all.find('\n', start);
            if (end == std::string_view::npos) {
                end = all.size();
            }
            std::string_view line = all.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (!line.empty()) {
                list.AddText(line, {box.x, top, box.w, size}, size, color, text->alignment());
            }
            top += size;
            start = end + 1;
        }
    }
}

} // namespace render
