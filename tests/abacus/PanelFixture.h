#pragma once

#include "abacus/MainWindowLayout.h"
#include "abacus/SorobanArea.h"
#include "abacus/SorobanAreaItem.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <string>

namespace abacus_test {

/// Builds, in any scene, an abacus panel of 400x300 world units (diagonal 500) centred at (0, -300),
/// an abacus of 5 rods whose length marker is 150 units from its top object (so the start fit
/// doubles it), and a question window of 400x300 at (0, 300) that takes touches.
///
/// After the fit the rods' rectangles are 80x200, 80 apart: rod 0 (the ones place) spans x 120..200,
/// rod 4 spans x -200..-120, all of them y -400..-200.
struct PanelRig {
    static constexpr platform::Vector2 PANEL_SIZE{400.0F, 300.0F};
    static constexpr platform::Vector3 PANEL_AT{0.0F, -300.0F, 0.0F};
    static constexpr platform::Vector2 WINDOW_SIZE{400.0F, 300.0F};
    static constexpr platform::Vector3 WINDOW_AT{0.0F, 300.0F, 0.0F};
    static constexpr float ABACUS_Z = 5.0F;
    static constexpr int RODS = 5;

    explicit PanelRig(platform::Scene& scene) {
        panelObject = &scene.CreateObject("panel");
        panelObject->transform().SetLocalPosition(PANEL_AT);
        auto& panelRect = panelObject->AddComponent<platform::UIRect>();
        panelRect.SetSize(PANEL_SIZE);
        panelRect.SetRaycastTarget(false);

        scaler = &scene.CreateObject("scaler");
        scaler->transform().SetLocalPosition({50.0F, 100.0F, ABACUS_Z});
        auto& marker = scene.CreateObject("marker", scaler);
        marker.transform().SetLocalPosition({0.0F, 150.0F, 0.0F});

        windowObject = &scene.CreateObject("window");
        windowObject->transform().SetLocalPosition(WINDOW_AT);
        windowObject->AddComponent<platform::UIRect>().SetSize(WINDOW_SIZE);
        windowObject->AddComponent<platform::UIGroup>();

        area = &panelObject->AddComponent<SorobanArea>();
        area->SorobanScaler1 = scaler;
        area->SorobanScaler2 = &marker;
        area->MainWindowLayout = windowObject;
        for (int k = 0; k < RODS; ++k) {
            auto& item = scene.CreateObject("item" + std::to_string(k), scaler);
            item.transform().SetLocalPosition({80.0F - 40.0F * static_cast<float>(k), 0.0F, 0.0F});
            auto& rect = item.AddComponent<platform::UIRect>();
            rect.SetSize({40.0F, 100.0F});
            rect.SetRaycastTarget(false);
            item.AddComponent<SorobanAreaItem>().IsOnesPlace = k == 0;
            area->SorobanItems.push_back(&item);
        }
    }

    /// Adds the question window's placement component; the rating request is left out.
    MainWindowLayout& AddWindowLayout() {
        window = &windowObject->AddComponent<MainWindowLayout>();
        return *window;
    }

    platform::GameObject* panelObject = nullptr;
    platform::GameObject* scaler = nullptr;
    platform::GameObject* windowObject = nullptr;
    SorobanArea* area = nullptr;
    MainWindowLayout* window = nullptr;
};

/// A started scene holding a PanelRig, with touch helpers in world units.
class PanelFixture : public testing_support::SceneFixture {
protected:
    PanelFixture() : rig(scene) {}

    void StartScene() { runner.Step(); }

    int Press(platform::Vector2 world) {
        const int finger = runner.PressWorld({world.x, world.y, 0.0F});
        runner.Step();
        return finger;
    }
    void Move(int finger, platform::Vector2 world) {
        runner.MoveWorld(finger, {world.x, world.y, 0.0F});
        runner.Step();
    }
    void MoveBoth(int first, platform::Vector2 firstTo, int second, platform::Vector2 secondTo) {
        runner.MoveWorld(first, {firstTo.x, firstTo.y, 0.0F});
        runner.MoveWorld(second, {secondTo.x, secondTo.y, 0.0F});
        runner.Step();
    }
    void Lift(int finger) {
        runner.Release(finger);
        runner.Step();
    }

    platform::Vector3 PanelAt() const { return rig.panelObject->transform().position(); }
    platform::Vector3 PanelScale() const { return rig.panelObject->transform().localScale(); }
    platform::Vector3 AbacusAt() const { return rig.scaler->transform().position(); }
    platform::Vector3 AbacusScale() const { return rig.scaler->transform().localScale(); }

    PanelRig rig;
};

} // namespace abacus_test
