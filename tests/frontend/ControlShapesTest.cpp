#include "frontend/render/SceneRenderer.h"
#include "platform/Scene.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::Notify;
using platform::Sprite;
using render::DrawCommand;

class ControlShapesTest : public testing_support::SceneFixture {
protected:
    ControlShapesTest() { renderer.drawPage = false; }

    const std::vector<DrawCommand>& Build() {
        renderer.Build(scene, list);
        return list.commands();
    }

    render::SceneRenderer renderer;
    render::DrawList list;
};

TEST_F(ControlShapesTest, ASwitchShowsTheStateSetWhileItWasInactive) {
    auto& object = scene.CreateObject("switch");
    object.AddComponent<platform::UIRect>().size = {120.0F, 60.0F};
    auto& toggle = object.AddComponent<platform::Toggle>();
    object.SetActive(false);
    toggle.SetIsOn(true, Notify::No);
    EXPECT_TRUE(Build().empty());
    object.SetActive(true);

    // The fixture maps world units 1:1 to pixels with the origin at the screen's centre (360, 640).
    const auto& on = Build();
    ASSERT_EQ(on.size(), 2U);
    EXPECT_EQ(on[0].sprite, Sprite::Pill);
    EXPECT_EQ(on[0].color, toggle.onColor);
    EXPECT_EQ(on[0].rect, (render::PixelRect{300.0F, 610.0F, 120.0F, 60.0F}));
    EXPECT_EQ(on[1].sprite, Sprite::Circle);
    EXPECT_GT(on[1].rect.x, 360.0F);
    EXPECT_LE(on[1].rect.x + on[1].rect.w, 420.0F);

    toggle.SetIsOn(false, Notify::No);
    const auto& off = Build();
    ASSERT_EQ(off.size(), 2U);
    EXPECT_EQ(off[0].color, toggle.offColor);
    EXPECT_GE(off[1].rect.x, 300.0F);
    EXPECT_LT(off[1].rect.x + off[1].rect.w, 360.0F);
}

TEST_F(ControlShapesTest, ASwitchFadesWithItsGroup) {
    auto& panel = scene.CreateObject("panel");
    panel.AddComponent<platform::UIGroup>().alpha = 0.5F;
    auto& object = scene.CreateObject("switch", &panel);
    object.AddComponent<platform::UIRect>().size = {120.0F, 60.0F};
    const auto& toggle = object.AddComponent<platform::Toggle>();
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_FLOAT_EQ(commands[0].color.a, toggle.offColor.a * 0.5F);
    EXPECT_FLOAT_EQ(commands[1].color.a, toggle.knobColor.a * 0.5F);
}

} // namespace
