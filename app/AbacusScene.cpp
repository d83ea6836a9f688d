#include "app/AbacusScene.h"

#include "abacus/ResetSorobanButton.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanArea.h"
#include "abacus/SorobanAreaItem.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "app/AbacusLook.h"
#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "platform/BoxCollider.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "ui/TextLocalization.h"

#include <algorithm>
#include <string>
#include <utility>

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

// Where the abacus sits, in world units (reference pixels); its own geometry is in AbacusLook.h.
// High enough that the clear button below it stays clear of a banner advert along the bottom 100 units.
constexpr float CENTRE_Y = -290.0F;
constexpr float COLLIDER_DEPTH = 10.0F;

constexpr float BUTTON_X = 270.0F;
constexpr float BUTTON_Y = CENTRE_Y - OUTER_HEIGHT * 0.5F - 56.0F;
constexpr Vector2 BUTTON_SIZE{150.0F, 64.0F};

constexpr Color32 BUTTON_COLOR = DARK_WOOD;
constexpr Color32 BUTTON_TEXT_COLOR = LIGHT_INK;

/// A bead: its look, in the colour all beads share, and the box the touch ray hits.
GameObject& Bead(platform::Scene& scene, std::string name, GameObject& parent, float localY,
                 const platform::Material& material) {
    GameObject& bead = Decoration(scene, std::move(name), &parent, {0.0F, localY, 0.0F},
                                  {BEAD_WIDTH, BEAD_HEIGHT}, Sprite::Bead, BEAD_COLOR);
    bead.GetComponent<platform::Image>()->SetMaterial(&material);
    bead.AddComponent<platform::BoxCollider>().size = {BEAD_WIDTH, BEAD_HEIGHT, COLLIDER_DEPTH};
    return bead;
}

GameObject& BuildRod(platform::Scene& scene, GameObject& abacus, int index, int rodCount,
                     const platform::Material& beads, const platform::Material& rods) {
    const std::string name = "Rod" + std::to_string(index);
    GameObject& rodObject = scene.CreateObject(name, &abacus);
    rodObject.transform().SetLocalPosition({RodX(index, rodCount), 0.0F, 0.0F});
    auto& rod = rodObject.AddComponent<SorobanParts>();
    rod.DigitNo = index + 1;
    rod.IsOnePlace = index == 0;

    Decoration(scene, name + "Bar", &rodObject, {}, {ROD_WIDTH, INNER_HEIGHT}, Sprite::Rect, ROD_COLOR)
        .GetComponent<platform::Image>()
        ->SetMaterial(&rods);

    // The four one-beads must be the first four children of their deck, in index order.
    GameObject& lower = scene.CreateObject(name + "Lower", &rodObject);
    lower.transform().SetLocalPosition({0.0F, INNER_BOTTOM, 0.0F});
    for (int j = 0; j < 4; ++j) {
        const float counted = ONE_BEAD_COUNTED_0 - BEAD_HEIGHT * static_cast<float>(j);
        GameObject& beadObject =
            Bead(scene, name + "Dama1_" + std::to_string(j), lower, counted - ONE_BEAD_TRAVEL, beads);
        auto& bead = beadObject.AddComponent<sorobanDama1>();
        bead.MIN_LOCAL_Y = counted - ONE_BEAD_TRAVEL;
        bead.MAX_LOCAL_Y = counted;
        bead.MY_INDEX = j;
        rod.IchienDama[static_cast<std::size_t>(j)] = &beadObject;
    }

    // The rod's column, which the abacus panel measures to tell whether the rod can be seen.
    GameObject& area = scene.CreateObject(name + "Area", &rodObject);
    auto& areaRect = area.AddComponent<platform::UIRect>();
    areaRect.SetSize({ROD_PITCH, INNER_HEIGHT});
    areaRect.SetRaycastTarget(false);
    area.AddComponent<SorobanAreaItem>().IsOnesPlace = index == 0;

    GameObject& upper = scene.CreateObject(name + "Upper", &rodObject);
    upper.transform().SetLocalPosition({0.0F, UPPER_ORIGIN, 0.0F});
    GameObject& five = Bead(scene, name + "Dama5", upper, SorobanDama5::MAX_LOCAL_Y, beads);
    five.AddComponent<SorobanDama5>();
    rod.GoenDama = &five;
    return rodObject;
}

void BuildBeam(platform::Scene& scene, GameObject& abacus, int rodCount) {
    const float beamCentre = BEAM_BOTTOM + BEAM * 0.5F;
    const float width = 2.0F * InnerHalfWidth(rodCount);
    GameObject& beam = Decoration(scene, "SorobanBeam", &abacus, {0.0F, beamCentre, 0.0F}, {width, BEAM},
                                  Sprite::Rect, BEAM_COLOR);
    Decoration(scene, "SorobanBeamTopEdge", &beam, {0.0F, BEAM * 0.5F - 1.0F, 0.0F}, {width, 2.0F},
               Sprite::Rect, BEAM_EDGE_COLOR);
    Decoration(scene, "SorobanBeamBottomEdge", &beam, {0.0F, -BEAM * 0.5F + 1.0F, 0.0F}, {width, 2.0F},
               Sprite::Rect, BEAM_EDGE_COLOR);
    // A dot where every third rod from the ones place crosses the beam, as on a real soroban: on the
    // thousands, millions, billions and trillions rods, so that a digit's place is read off the dots.
    for (int i = UNIT_DOT_STEP; i < rodCount; i += UNIT_DOT_STEP) {
        const float x = RodX(i, rodCount);
        Decoration(scene, "SorobanUnitDot" + std::to_string(i), &beam, {x, 0.0F, 0.0F}, {UNIT_DOT, UNIT_DOT},
                   Sprite::Circle, DOT_COLOR);
    }
}

GameObject& BuildResetButton(platform::Scene& scene, GameObject& soroban, GameObject* parent) {
    GameObject& buttonObject = scene.CreateObject("ResetSorobanButton", parent);
    buttonObject.transform().SetLocalPosition({BUTTON_X, BUTTON_Y, 0.0F});
    buttonObject.AddComponent<platform::UIRect>().SetSize(BUTTON_SIZE);
    auto& image = buttonObject.AddComponent<platform::Image>();
    image.SetSprite(Sprite::RoundedRect);
    image.SetColor(BUTTON_COLOR.ToColor());
    auto& reset = buttonObject.AddComponent<ResetSorobanButton>();
    reset.Soroban = &soroban;
    buttonObject.AddComponent<platform::Button>().onClick.AddListener(
        [&reset] { reset.OnClickResetButton(); });

    GameObject& label = scene.CreateObject("ResetSorobanButtonText", &buttonObject);
    auto& labelRect = label.AddComponent<platform::UIRect>();
    labelRect.SetSize(BUTTON_SIZE);
    labelRect.SetRaycastTarget(false);
    auto& text = label.AddComponent<platform::Text>();
    text.SetText("Clear");
    text.SetFontSize(30.0F);
    text.SetColor(BUTTON_TEXT_COLOR.ToColor());
    auto& localized = label.AddComponent<TextLocalization>();
    localized.TextJ = "ご破算";
    localized.TextE = "Clear";
    return buttonObject;
}

} // namespace

AbacusObjects BuildAbacus(platform::Scene& scene, platform::GameObject* parent, int rodCount) {
    rodCount = std::max(rodCount, 1);
    const float innerHalfWidth = InnerHalfWidth(rodCount);
    // The panel the abacus follows: as large as the frame, so the start fit keeps the abacus's size.
    // It takes touches only while the layout menu is open.
    GameObject& panel = scene.CreateObject("SorobanArea", parent);
    panel.transform().SetLocalPosition({0.0F, CENTRE_Y, 0.0F});
    auto& panelRect = panel.AddComponent<platform::UIRect>();
    panelRect.SetSize({2.0F * (innerHalfWidth + BORDER), OUTER_HEIGHT});
    panelRect.SetRaycastTarget(false);
    auto& area = panel.AddComponent<SorobanArea>();

    GameObject& scaler = scene.CreateObject("SorobanScaler1", parent);
    scaler.transform().SetLocalPosition({0.0F, CENTRE_Y, 0.0F});
    // Its distance from the top object is the abacus's height, which a panel fits to its own.
    scene.CreateObject("SorobanScaler2", &scaler).transform().SetLocalPosition({0.0F, OUTER_HEIGHT, 0.0F});

    Decoration(scene, "SorobanFrame", &scaler, {}, {2.0F * (innerHalfWidth + BORDER), OUTER_HEIGHT},
               Sprite::RoundedRect, FRAME_COLOR);
    Decoration(scene, "SorobanInner", &scaler, {}, {2.0F * innerHalfWidth, INNER_HEIGHT}, Sprite::Rect,
               INNER_COLOR);

    platform::Material& beads = scene.CreateMaterial(BEAD_COLOR.ToColor());
    platform::Material& rods = scene.CreateMaterial(ROD_COLOR.ToColor());
    GameObject& sorobanObject = scene.CreateObject("Soroban", &scaler);
    auto& soroban = sorobanObject.AddComponent<Soroban>();
    for (int i = 0; i < rodCount; ++i) {
        soroban.SorobanParts.push_back(&BuildRod(scene, sorobanObject, i, rodCount, beads, rods));
    }
    BuildBeam(scene, scaler, rodCount);

    area.SorobanScaler1 = &scaler;
    area.SorobanScaler2 = scene.Find("SorobanScaler2");
    area.Soroban = &sorobanObject;
    for (int i = 0; i < rodCount; ++i) {
        area.SorobanItems.push_back(scene.Find("Rod" + std::to_string(i) + "Area"));
    }

    AbacusObjects made;
    made.panel = &panel;
    made.scaler = &scaler;
    made.soroban = &sorobanObject;
    made.beadMaterial = &beads;
    made.rodMaterial = &rods;
    made.resetButton = &BuildResetButton(scene, sorobanObject, parent);
    return made;
}

} // namespace app
