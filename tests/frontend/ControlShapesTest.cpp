/*
 * Checks the draw commands that SceneRenderer makes from scene objects: a switch, a slider and the
 * beads of the abacus. Each test builds objects in the fixture's scene, changes their state
 * through the components, then calls Build and reads sprites, colours and pixel rectangles from
 * the list. Commands come in drawing order, back to front, so a control's parts are found by
 * index.
 */
#include "app/AbacusScene.h"
#include "frontend/render/SceneRenderer.h"
#include "platform/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::Color;
using platform::Notify;
using platform::Sprite;
using render::DrawCommand;

class ControlShapesTest : public testing_support::SceneFixture {
protected:
    // Without the page's own drawing, a control's first shape is command 0 and the counts hold
    // just its parts.
    ControlShapesTest() { renderer.drawPage = false; }

    // The reference points into the one shared list, which the next call fills again, so check a
    // result before building anew.
    const std::vector<DrawCommand>& Build() {
        renderer.Build(scene, list);
        return list.commands();
    }

    render::SceneRenderer renderer;
    render::DrawList list;
};

TEST_F(ControlShapesTest, ASwitchShowsTheStateSetWhileItWasInactive) {
    auto& object = scene.CreateObject("switch");
    object.AddComponent<platform::UIRect>().SetSize({120.0F, 60.0F});
    auto& toggle = object.AddComponent<platform::Toggle>();
    object.SetActive(false);
    toggle.SetIsOn(true, Notify::No);
    EXPECT_TRUE(Build().empty());
    object.SetActive(true);

    // The fixture maps world units 1:1 to pixels with the origin at the screen's centre (360, 640).
    const auto& on = Build();
    ASSERT_EQ(on.size(), 2U);
    EXPECT_EQ(on[0].sprite, Sprite::Pill);
    EXPECT_EQ(on[0].color, toggle.onColor());
    EXPECT_EQ(on[0].rect, (render::PixelRect{300.0F, 610.0F, 120.0F, 60.0F}));
    EXPECT_EQ(on[1].sprite, Sprite::Circle);
    // The box runs from x = 300 to 420 with its middle at 360: when on, the knob lies wholly in
    // the right half, when off, wholly in the left.
    EXPECT_GT(on[1].rect.x, 360.0F);
    EXPECT_LE(on[1].rect.x + on[1].rect.w, 420.0F);

    toggle.SetIsOn(false, Notify::No);
    const auto& off = Build();
    ASSERT_EQ(off.size(), 2U);
    EXPECT_EQ(off[0].color, toggle.offColor());
    EXPECT_GE(off[1].rect.x, 300.0F);
    EXPECT_LT(off[1].rect.x + off[1].rect.w, 360.0F);
}

// The group sits on the parent, and its alpha of 0.5 multiplies the alpha of both the pill and the
// knob.
TEST_F(ControlShapesTest, ASwitchFadesWithItsGroup) {
    auto& panel = scene.CreateObject("panel");
    panel.AddComponent<platform::UIGroup>().SetAlpha(0.5F);
    auto& object = scene.CreateObject("switch", &panel);
    object.AddComponent<platform::UIRect>().SetSize({120.0F, 60.0F});
    const auto& toggle = object.AddComponent<platform::Toggle>();
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_FLOAT_EQ(commands[0].color.a, toggle.offColor().a * 0.5F);
    EXPECT_FLOAT_EQ(commands[1].color.a, toggle.knobColor().a * 0.5F);
}

TEST_F(ControlShapesTest, ASliderDrawsTrackFillAndHandleAtItsValue) {
    auto& object = scene.CreateObject("slider");
    object.AddComponent<platform::UIRect>().SetSize({220.0F, 20.0F});
    auto& slider = object.AddComponent<platform::Slider>();
    slider.SetRange(0.0F, 4.0F);
    slider.SetValueWithoutNotify(1.0F);

    // The box spans pixels 250..470 across and 630..650 down; the handle's centre runs from 260 to 460.
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 3U);
    // The track's thickness is a fraction of the box's height of 20, and the track is centred on y
    // = 640.
    const float thickness = 20.0F * platform::Slider::TRACK_THICKNESS;
    EXPECT_EQ(commands[0].sprite, Sprite::Pill);
    EXPECT_EQ(commands[0].rect, (render::PixelRect{250.0F, 640.0F - thickness * 0.5F, 220.0F, thickness}));
    EXPECT_EQ(commands[0].color, slider.trackColor());
    EXPECT_EQ(commands[1].color, slider.fillColor());
    EXPECT_FLOAT_EQ(commands[1].rect.x, 250.0F);
    // Value 1 of 0 to 4 is a quarter of the way: 260 + 0.25 * 200 = 310. The fill runs from the
    // box's left edge at 250 to that centre, 60 wide, and the handle, 20 across, starts at 300.
    EXPECT_FLOAT_EQ(commands[1].rect.w, 60.0F);
    EXPECT_EQ(commands[2].sprite, Sprite::Circle);
    EXPECT_EQ(commands[2].rect, (render::PixelRect{300.0F, 630.0F, 20.0F, 20.0F}));

    slider.SetValueWithoutNotify(4.0F);
    EXPECT_EQ(Build()[2].rect, (render::PixelRect{450.0F, 630.0F, 20.0F, 20.0F}));
}

TEST_F(ControlShapesTest, OneWriteToTheBeadMaterialRecoloursEveryBeadInTheNextDrawing) {
    const app::AbacusObjects abacus = app::BuildAbacus(scene);
    ASSERT_NE(abacus.beadMaterial, nullptr);
    const Color chosen{0.1F, 0.6F, 0.3F, 1.0F};
    abacus.beadMaterial->SetColor(chosen);
    int beads = 0;
    for (const DrawCommand& command : Build()) {
        if (command.sprite == Sprite::Bead) {
            ++beads;
            EXPECT_EQ(command.color, chosen);
        }
    }
    // Five beads to a rod. The count also keeps the test from passing when no bead is drawn and
    // the colour check is never reached.
    EXPECT_EQ(beads, app::ABACUS_ROD_COUNT * 5);
}

} // namespace
