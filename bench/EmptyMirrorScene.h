#pragma once

#include "frontend/headless/HeadlessRunner.h"
#include "platform/Component.h"
#include "platform/Scene.h"

#include <cstddef>
#include <vector>

namespace bench_support {

/// A copy of a scene's objects (names, hierarchy, child order, active flags) in which every
/// component is replaced by one that does nothing, with an empty Update where the original has an
/// Update: what the engine itself costs per frame for that scene. The strict copy keeps only the
/// components with an Update, so that nothing else shares their memory.
class EmptyMirrorScene {
public:
    enum class Copy { EveryComponent, OnlyUpdating };

    explicit EmptyMirrorScene(const platform::Scene& source, Copy kept = Copy::EveryComponent) {
        scene.camera() = source.camera();
        std::vector<platform::GameObject*> copies;
        copies.reserve(source.objects().size());
        for (const auto& object : source.objects()) {
            platform::GameObject& copy = scene.CreateObject(object->name());
            for (const auto& component : object->components()) {
                if (kept == Copy::OnlyUpdating && !component->hasUpdate()) {
                    continue;
                }
                platform::Component& empty =
                    component->hasUpdate()
                        ? static_cast<platform::Component&>(copy.AddComponent<EmptyUpdate>())
                        : copy.AddComponent<Empty>();
                empty.SetEnabled(component->enabled());
                ++_components;
            }
            copies.push_back(&copy);
        }
        // Attached in drawing order, so that siblings keep their order.
        for (const platform::GameObject* object : source.DrawOrder()) {
            if (const platform::Transform* parent = object->transform().parent()) {
                copies[IndexOf(source, object)]->transform().SetParent(
                    &copies[IndexOf(source, &parent->gameObject())]->transform());
            }
        }
        for (std::size_t i = 0; i < copies.size(); ++i) {
            copies[i]->SetActive(source.objects()[i]->activeSelf());
        }
        runner.Step(2);
    }

    std::size_t componentCount() const { return _components; }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};

private:
    class Empty : public platform::Component {};
    class EmptyUpdate : public platform::Component {
        void Update() override {}
    };

    static std::size_t IndexOf(const platform::Scene& source, const platform::GameObject* object) {
        const auto& objects = source.objects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].get() == object) {
                return i;
            }
        }
        return 0;
    }

    std::size_t _components = 0;
};

} // namespace bench_support
