/*
 * Builds small scenes, turns them into draw lists and checks the commands: pixel rectangles,
 * colours, order, fills and text lines. The fixture's helpers put objects into a shared scene,
 * Build() has the shared renderer refill the shared list, and the tests read commands by index,
 * relying on the drawing order following the hierarchy. The later tests use a scene with one of
 * each drawn kind and cover the reuse of earlier work: Stale() tells whether the last build still
 * fits the scene, and Refresh() keeps a list that must equal a whole build.
 */
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/ScreenFollower.h"

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::GameObject;
using platform::Sprite;
using render::CommandKind;
using render::DrawCommand;
using render::PixelRect;

// Renderer and list live as long as one test, so whatever the renderer keeps from one build is
// still there in the next. Tests that build several times depend on this.
class SceneRendererTest : public testing_support::SceneFixture {
protected:
    // With the page on, a page rectangle would come first and shift the commands by one. Tests of
    // the page switch it back on.
    SceneRendererTest() { renderer.drawPage = false; }

    // The rectangle and the image go on the same object, since the image takes its size from the
    // rectangle. Without a parent the object is a root, and `at` is then its world position.
    GameObject& Shape(const std::string& name, platform::Vector3 at, platform::Vector2 size,
                      Color color = {1.0F, 1.0F, 1.0F, 1.0F}, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.transform().SetLocalPosition(at);
        object.AddComponent<platform::UIRect>().SetSize(size);
        auto& image = object.AddComponent<platform::Image>();
        image.SetSprite(Sprite::Circle);
        image.SetColor(color);
        return object;
    }

    // A label starts as a root at the origin. Tests that need it under another object call
    // SetParent afterwards.
    GameObject& Label(const std::string& name, const std::string& text, platform::Vector2 size,
                      float fontSize) {
        GameObject& object = scene.CreateObject(name);
        object.AddComponent<platform::UIRect>().SetSize(size);
        auto& label = object.AddComponent<platform::Text>();
        label.SetText(text);
        label.SetFontSize(fontSize);
        return object;
    }

    // The result refers to the list's own storage, which the next call refills. Read it before
    // building again, or fetch it anew from list.commands().
    const std::vector<DrawCommand>& Build() {
        renderer.Build(scene, list);
        return list.commands();
    }

    render::SceneRenderer renderer;
    render::DrawList list;
};

TEST_F(SceneRendererTest, MapsWorldRectanglesToTopLeftPixels) {
    // The fixture's camera shows world units 1:1 on a 720x1280 screen centred on the origin.
    Shape("a", {100.0F, 200.0F, 0.0F}, {50.0F, 20.0F});
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 1U);
    // The centre (100, 200) lies at pixel (360 + 100, 640 - 200) = (460, 440), as y runs up in the
    // world and down on the screen. Half the size, 25 by 10, taken off gives the top-left corner
    // (435, 430).
    EXPECT_EQ(commands[0].rect, (PixelRect{435.0F, 430.0F, 50.0F, 20.0F}));
    EXPECT_FLOAT_EQ(list.pixelsPerUnit, 1.0F);
    EXPECT_EQ(list.targetWidth, 720);
    EXPECT_EQ(list.targetHeight, 1280);
}

TEST_F(SceneRendererTest, FollowsAFittedCameraAndScaledParents) {
    // A 450x800 window shows the 720x1280 layout at 0.625 pixels per unit.
    render::ScreenFollower::Fit(scene.camera(), 450, 800, platform::REFERENCE_SCREEN);
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetLocalPosition({-360.0F, 640.0F, 0.0F});
    parent.transform().SetLocalScale({2.0F, 2.0F, 1.0F});
    auto& child = Shape("child", {40.0F, -40.0F, 0.0F}, {20.0F, 10.0F}, {1.0F, 1.0F, 1.0F, 1.0F}, &parent);
    // The pivot (0, 1) puts the object's position at its top-left corner, so no half size enters
    // the sum. In world units the corner is at -360 + 2 * 40 = -280 and 640 - 2 * 40 = 560.
    child.GetComponent<platform::UIRect>()->SetPivot({0.0F, 1.0F});

    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 1U);
    // World top-left (-280, 560), size 40x20 -> pixels (50, 50), 25x12.5.
    EXPECT_FLOAT_EQ(commands[0].rect.x, 50.0F);
    // The screen's top edge is at world y 640, so y is (640 - 560) * 0.625 = 50.
    EXPECT_FLOAT_EQ(commands[0].rect.y, 50.0F);
    EXPECT_FLOAT_EQ(commands[0].rect.w, 25.0F);
    EXPECT_FLOAT_EQ(commands[0].rect.h, 12.5F);
    EXPECT_FLOAT_EQ(list.pixelsPerUnit, 0.625F);
}

TEST_F(SceneRendererTest, KeepsTheScenesDrawingOrder) {
    GameObject& back = Shape("back", {}, {10.0F, 10.0F});
    Shape("front", {}, {10.0F, 10.0F});
    // A child created last is still drawn right after its parent, before the later root.
    Shape("backChild", {}, {10.0F, 10.0F}, {0.5F, 0.5F, 0.5F, 1.0F}, &back);

    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 3U);
    EXPECT_EQ(commands[0].color, (Color{1.0F, 1.0F, 1.0F, 1.0F}));
    // Grey marks the child between two white roots. In order of creation it would come third.
    EXPECT_EQ(commands[1].color, (Color{0.5F, 0.5F, 0.5F, 1.0F}));
    EXPECT_EQ(commands[2].color, (Color{1.0F, 1.0F, 1.0F, 1.0F}));
}

// Each object but the last has its own reason to be left out, and some reasons reach down from a
// parent. The one blue shape shows by its colour that the right object survived, which the count
// alone would not.
TEST_F(SceneRendererTest, LeavesOutWhatCannotBeSeen) {
    GameObject& inactive = Shape("inactive", {}, {10.0F, 10.0F});
    Shape("underInactive", {}, {10.0F, 10.0F}, {1.0F, 1.0F, 1.0F, 1.0F}, &inactive);
    inactive.SetActive(false);

    GameObject& hidden = Shape("hiddenPanel", {}, {10.0F, 10.0F});
    hidden.AddComponent<platform::UIGroup>().SetAlpha(0.0F);
    Shape("inHiddenPanel", {}, {10.0F, 10.0F}, {1.0F, 1.0F, 1.0F, 1.0F}, &hidden);

    Shape("clear", {}, {10.0F, 10.0F}, {1.0F, 1.0F, 1.0F, 0.0F});
    Shape("flat", {}, {0.0F, 10.0F});
    Shape("disabled", {}, {10.0F, 10.0F}).GetComponent<platform::Image>()->SetEnabled(false);
    auto* empty = Shape("emptyFill", {}, {10.0F, 10.0F}).GetComponent<platform::Image>();
    empty->SetFilled(true);
    empty->SetFillAmount(0.0F);
    Label("noText", "", {10.0F, 10.0F}, 20.0F);
    // A panel flattened to no height (a pop-up at the start of its opening) flattens all it holds.
    GameObject& folded = Shape("folded", {}, {10.0F, 10.0F});
    folded.transform().SetLocalScale({1.0F, 0.0F, 1.0F});
    Label("inFolded", "x", {10.0F, 10.0F}, 20.0F).transform().SetParent(&folded.transform());

    Shape("visible", {}, {10.0F, 10.0F}, {0.0F, 0.0F, 1.0F, 1.0F});

    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(commands[0].color, (Color{0.0F, 0.0F, 1.0F, 1.0F}));
}

TEST_F(SceneRendererTest, ShowsEveryChangeInTheNextBuild) {
    GameObject& panel = Shape("panel", {}, {10.0F, 10.0F}, {1.0F, 0.0F, 0.0F, 1.0F});
    auto& group = panel.AddComponent<platform::UIGroup>();
    GameObject& inside = Shape("inside", {}, {10.0F, 10.0F}, {0.0F, 1.0F, 0.0F, 1.0F}, &panel);
    // It has a rectangle but no image yet, so the first build gives two commands and not three.
    GameObject& later = scene.CreateObject("later");
    later.AddComponent<platform::UIRect>().SetSize({10.0F, 10.0F});
    ASSERT_EQ(Build().size(), 2U);

    group.SetAlpha(0.0F);
    // An alpha of 0 on the panel's group hides the panel itself as well as the shape inside it.
    EXPECT_TRUE(Build().empty());
    group.SetAlpha(0.5F);
    ASSERT_EQ(Build().size(), 2U);
    // Index 1 is the inner shape, whose own alpha is 1, so the group's 0.5 comes through
    // unchanged.
    EXPECT_FLOAT_EQ(list.commands()[1].color.a, 0.5F);

    panel.transform().SetLocalScale({1.0F, 0.0F, 1.0F});
    EXPECT_TRUE(Build().empty());
    panel.transform().SetLocalScale({2.0F, 2.0F, 1.0F});
    ASSERT_EQ(Build().size(), 2U);
    // The inner shape is 10 units wide and inherits the panel's scale of 2. The build after the
    // flattening must bring it back at its new size, not at the one it had before.
    EXPECT_FLOAT_EQ(list.commands()[1].rect.w, 20.0F);

    inside.SetActive(false);
    ASSERT_EQ(Build().size(), 1U);
    inside.SetActive(true);
    panel.GetComponent<platform::Image>()->SetEnabled(false);
    ASSERT_EQ(Build().size(), 1U);
    panel.GetComponent<platform::Image>()->SetEnabled(true);
    ASSERT_EQ(Build().size(), 2U);
    // Taken out of the panel, the shape is a root of its own, no longer under the panel's alpha; the
    // object that took an image after the first build draws it.
    inside.transform().SetParent(nullptr);
    later.AddComponent<platform::Image>().SetColor({0.0F, 0.0F, 1.0F, 1.0F});
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 3U);
    // An alpha of 1 shows that the group's 0.5 no longer applies. The shape keeps its place before
    // `later`, although it became a root after that object was created.
    EXPECT_EQ(commands[1].color, (Color{0.0F, 1.0F, 0.0F, 1.0F}));
    EXPECT_EQ(commands[2].color, (Color{0.0F, 0.0F, 1.0F, 1.0F}));
}

TEST_F(SceneRendererTest, MultipliesColoursByTheAlphaOfEveryGroupAbove) {
    GameObject& outer = scene.CreateObject("outer");
    outer.AddComponent<platform::UIGroup>().SetAlpha(0.5F);
    GameObject& inner = scene.CreateObject("inner", &outer);
    inner.AddComponent<platform::UIGroup>().SetAlpha(0.5F);
    Shape("shape", {}, {10.0F, 10.0F}, {1.0F, 0.5F, 0.25F, 0.8F}, &inner);
    GameObject& label = Label("label", "x", {10.0F, 10.0F}, 20.0F);
    label.transform().SetParent(&outer.transform());

    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 2U);
    // 0.8 * 0.5 * 0.5 = 0.2. The groups change alpha alone, so red, green and blue stay as they
    // were set. Halving a float here is exact, which lets the colours be compared for equality.
    EXPECT_EQ(commands[0].color, (Color{1.0F, 0.5F, 0.25F, 0.2F}));
    EXPECT_EQ(commands[1].kind, CommandKind::Text);
    // The label hangs directly under the outer group, so it is halved once and not twice.
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.5F);
}

TEST_F(SceneRendererTest, ClampsEachGroupsAlphaBeforeMultiplying) {
    struct Case {
        float outer;
        float inner;
        float drawn; ///< 0: left out.
    };
    // Clamping the product alone would go wrong in two rows: -1 * -1 would give 1 instead of 0,
    // and 2 * 0.5 would give 1 instead of 0.5. The last row, 4 * 4, must come down to 1.
    for (const Case c : {Case{-1.0F, -1.0F, 0.0F}, Case{2.0F, 0.5F, 0.5F}, Case{-0.5F, 1.0F, 0.0F},
                         Case{4.0F, 4.0F, 1.0F}}) {
        SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner);
        // A fresh scene for each row, while renderer and list are shared. The renderer must
        // therefore take nothing over from the scene it built before, which is gone by then.
        platform::Scene local;
        GameObject& outer = local.CreateObject("outer");
        outer.AddComponent<platform::UIGroup>().SetAlpha(c.outer);
        GameObject& inner = local.CreateObject("inner", &outer);
        inner.AddComponent<platform::UIGroup>().SetAlpha(c.inner);
        GameObject& shape = local.CreateObject("shape", &inner);
        shape.AddComponent<platform::UIRect>().SetSize({10.0F, 10.0F});
        shape.AddComponent<platform::Image>();
        // The same value is asked of UIGroup itself, so that the renderer and EffectiveAlpha
        // cannot drift apart.
        EXPECT_FLOAT_EQ(platform::UIGroup::EffectiveAlpha(shape), c.drawn);
        renderer.Build(local, list);
        if (c.drawn == 0.0F) {
            EXPECT_TRUE(list.commands().empty());
        } else {
            ASSERT_EQ(list.commands().size(), 1U);
            EXPECT_FLOAT_EQ(list.commands()[0].color.a, c.drawn);
        }
    }
}

TEST_F(SceneRendererTest, PassesPartialFillsAndDrawsFullOnesWhole) {
    struct Case {
        bool filled;
        float amount;
        bool expectFilled;
    };
    // A fill counts while it is switched on and below 1. A full one is drawn like a plain shape,
    // and an amount of 0.25 means nothing while filling is off.
    const Case cases[] = {{true, 0.25F, true}, {true, 1.0F, false}, {false, 0.25F, false}};
    for (const Case& c : cases) {
        auto* image = Shape("fill", {}, {10.0F, 10.0F}).GetComponent<platform::Image>();
        image->SetFilled(c.filled);
        image->SetFillMethod(platform::FillMethod::Radial360);
        image->SetFillAmount(c.amount);
    }
    // One build covers all three shapes. As roots they are drawn in the order they were made, so
    // commands[i] belongs to cases[i].
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(commands[i].filled, cases[i].expectFilled) << "case " << i;
        if (cases[i].expectFilled) {
            EXPECT_EQ(commands[i].fillMethod, platform::FillMethod::Radial360);
            EXPECT_FLOAT_EQ(commands[i].fillAmount, cases[i].amount);
        }
    }
}

TEST_F(SceneRendererTest, SplitsTextIntoCentredLinesOfPixelHeight) {
    scene.camera().orthographicSize *= 2.0F; // Half a pixel per unit.
    // The text mixes both kinds of line break and has an empty third line. The carriage return
    // must not end up in "first", and the empty line takes up height without giving a command.
    GameObject& label = Label("label", "first\r\nsecond\n\nfourth", {400.0F, 400.0F}, 40.0F);
    label.GetComponent<platform::Text>()->SetAlignment(platform::TextAlignment::Right);

    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 3U);
    const char* lines[] = {"first", "second", "fourth"};
    // Four lines of 20 pixels stacked in the middle of a 200-pixel box whose top is at y = 540.
    const float tops[] = {600.0F, 620.0F, 660.0F};
    // The 400-unit box is 200 pixels wide and high around (360, 640). Four lines of 20 pixels need
    // 80, so they start at 640 - 40 = 600; the empty line takes 640, which puts "fourth" at 660.
    // Every rectangle spans the whole box from x = 260, and the alignment travels along in the
    // command.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(commands[i].kind, CommandKind::Text);
        EXPECT_EQ(list.TextOf(commands[i]), lines[i]);
        EXPECT_FLOAT_EQ(commands[i].textSize, 20.0F);
        EXPECT_FLOAT_EQ(commands[i].rect.y, tops[i]);
        EXPECT_FLOAT_EQ(commands[i].rect.x, 260.0F);
        EXPECT_FLOAT_EQ(commands[i].rect.w, 200.0F);
        EXPECT_EQ(commands[i].alignment, platform::TextAlignment::Right);
    }
}

TEST_F(SceneRendererTest, PaintsTheReferencePageFirst) {
    renderer.drawPage = true;
    // The height limits the fit: 1000 / 1280 = 0.78125 pixels per unit, so the 720-unit layout is
    // 720 * 0.78125 = 562.5 pixels wide.
    render::ScreenFollower::Fit(scene.camera(), 1000, 1000, platform::REFERENCE_SCREEN);
    Shape("a", {}, {10.0F, 10.0F});
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].sprite, Sprite::Rect);
    EXPECT_EQ(commands[0].color, renderer.pageColor);
    // The layout is letterboxed: full height, centred horizontally.
    EXPECT_NEAR(commands[0].rect.x, 500.0F - 281.25F, 1e-3F);
    EXPECT_NEAR(commands[0].rect.y, 0.0F, 1e-3F);
    EXPECT_NEAR(commands[0].rect.w, 562.5F, 1e-3F);
    EXPECT_NEAR(commands[0].rect.h, 1000.0F, 1e-3F);
}

TEST_F(SceneRendererTest, OnAScreenLongerThanTheReferenceThePageReachesBothEnds) {
    renderer.drawPage = true;
    struct Case {
        int width;
        int height;
    };
    // A 19.5:9 phone held upright and on its side: the page fills the screen, the bars are gone.
    for (const Case c : {Case{450, 975}, Case{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Camera and page must work from the same reference size, hence the renderer's own. At
        // 450x975 the layout itself is 450x800, and the page grows by 175 pixels to reach both
        // ends; at 2340x1080 it grows sideways from 607.5.
        render::ScreenFollower::Fit(scene.camera(), c.width, c.height, renderer.referenceSize);
        const auto& commands = Build();
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands[0].color, renderer.pageColor);
        EXPECT_NEAR(commands[0].rect.x, 0.0F, 1e-2F);
        EXPECT_NEAR(commands[0].rect.y, 0.0F, 1e-2F);
        EXPECT_NEAR(commands[0].rect.w, static_cast<float>(c.width), 1e-2F);
        EXPECT_NEAR(commands[0].rect.h, static_cast<float>(c.height), 1e-2F);
    }
}

TEST_F(SceneRendererTest, RebuildingReusesTheListsStorage) {
    for (int i = 0; i < 20; ++i) {
        Shape("shape" + std::to_string(i), {}, {10.0F, 10.0F});
        Label("label" + std::to_string(i), "line " + std::to_string(i) + "\nsecond line", {10.0F, 10.0F},
              20.0F);
    }
    Build();
    const DrawCommand* storage = list.commands().data();
    // Command 0 is the first shape and command 1 the first line of the first label. Later builds
    // rewrite the characters behind this view, so below only its address is used.
    const std::string_view firstText = list.TextOf(list.commands()[1]);
    for (int frame = 0; frame < 5; ++frame) {
        Build();
    }
    // Twenty rounds of one shape and two text lines make 60 commands.
    EXPECT_EQ(list.commands().size(), 60U);
    // Equal addresses show that neither the commands nor the text were moved to new storage by the
    // five rebuilds.
    EXPECT_EQ(list.commands().data(), storage);
    EXPECT_EQ(list.TextOf(list.commands()[1]).data(), firstText.data());
    EXPECT_EQ(list.TextOf(list.commands()[1]), "line 0");
}

/// A scene with one of each drawn kind, for the renderer's knowing when its last build is out of date.
class SceneRendererStaleTest : public SceneRendererTest {
protected:
    // The slider starts at 1.5 in a range of 0 to 4, so rounding to whole numbers, a new value and
    // a new range can each move what it draws.
    SceneRendererStaleTest()
        : panel(Shape("panel", {}, {40.0F, 40.0F}, {1.0F, 0.0F, 0.0F, 1.0F})),
          image(*panel.GetComponent<platform::Image>()), group(panel.AddComponent<platform::UIGroup>()),
          label(*Label("label", "one", {100.0F, 40.0F}, 20.0F).GetComponent<platform::Text>()),
          toggle(Control<platform::Toggle>("toggle", {0.0F, 100.0F, 0.0F})),
          slider(Control<platform::Slider>("slider", {0.0F, -100.0F, 0.0F})),
          material(scene.CreateMaterial({0.0F, 0.0F, 1.0F, 1.0F})) {
        slider.SetRange(0.0F, 4.0F);
        slider.SetValueWithoutNotify(1.5F);
    }

    // Gives the control the rectangle it is drawn in before adding the control itself. The
    // returned reference points into the scene's object, which must outlive it.
    template <typename T> T& Control(const std::string& name, platform::Vector3 at) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetLocalPosition(at);
        object.AddComponent<platform::UIRect>().SetSize({80.0F, 30.0F});
        return object.AddComponent<T>();
    }

    // Members are initialised in the order they stand here, not in that of the constructor's list.
    // `panel` must stay before `image` and `group`, which are made from it.
    GameObject& panel;
    platform::Image& image;
    platform::UIGroup& group;
    platform::Text& label;
    platform::Toggle& toggle;
    platform::Slider& slider;
    // No image uses it at first, so its colour matters only once a test has set it on one.
    platform::Material& material;
};

TEST_F(SceneRendererStaleTest, EveryChangeOfWhatIsDrawnMakesTheLastBuildStale) {
    const Color grey{0.5F, 0.5F, 0.5F, 1.0F};
    // The rows build on each other and must keep their order. The material's colour shows because
    // the row before put the material on the image, the fill method needs the fill switched on,
    // and the label is disabled only after its parent is active again. The page's colour and the
    // reference size need the page drawn.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"image colour", [&] { image.SetColor(grey); }},
        {"image sprite", [&] { image.SetSprite(Sprite::Star); }},
        {"image material", [&] { image.SetMaterial(&material); }},
        {"material colour", [&] { material.SetColor(grey); }},
        {"image filled", [&] { image.SetFilled(true), image.SetFillAmount(0.5F); }},
        {"fill method", [&] { image.SetFillMethod(platform::FillMethod::Radial360); }},
        {"fill amount", [&] { image.SetFillAmount(0.25F); }},
        {"text", [&] { label.SetText("two"); }},
        {"font size", [&] { label.SetFontSize(24.0F); }},
        {"text colour", [&] { label.SetColor(grey); }},
        {"alignment", [&] { label.SetAlignment(platform::TextAlignment::Left); }},
        {"rectangle size", [&] { panel.GetComponent<platform::UIRect>()->SetSize({30.0F, 30.0F}); }},
        {"rectangle pivot", [&] { panel.GetComponent<platform::UIRect>()->SetPivot({0.0F, 0.0F}); }},
        {"group alpha", [&] { group.SetAlpha(0.5F); }},
        {"position", [&] { panel.transform().SetLocalPosition({5.0F, 0.0F, 0.0F}); }},
        {"scale", [&] { panel.transform().SetLocalScale({2.0F, 1.0F, 1.0F}); }},
        {"parent", [&] { label.transform().SetParent(&panel.transform()); }},
        {"activity", [&] { panel.SetActive(false); }},
        {"reactivation", [&] { panel.SetActive(true); }},
        {"component enabled", [&] { label.SetEnabled(false); }},
        {"new object", [&] { Shape("new", {0.0F, 300.0F, 0.0F}, {10.0F, 10.0F}); }},
        {"image added", [&] { label.gameObject().AddComponent<platform::Image>(); }},
        {"toggle state", [&] { toggle.SetIsOn(true, platform::Notify::No); }},
        {"toggle on colour", [&] { toggle.SetOnColor(grey); }},
        {"toggle off colour", [&] { toggle.SetIsOn(false, platform::Notify::No), toggle.SetOffColor(grey); }},
        {"toggle knob colour", [&] { toggle.SetKnobColor(grey); }},
        {"slider value", [&] { slider.SetValueWithoutNotify(3.0F); }},
        {"slider range", [&] { slider.SetRange(0.0F, 8.0F); }},
        {"slider whole numbers", [&] { slider.SetValueWithoutNotify(1.5F), slider.SetWholeNumbers(true); }},
        {"slider track colour", [&] { slider.SetTrackColor(grey); }},
        {"slider fill colour", [&] { slider.SetFillColor(grey); }},
        {"slider handle colour", [&] { slider.SetHandleColor(grey); }},
        {"camera position", [&] { scene.camera().position.x = 10.0F; }},
        {"camera size", [&] { scene.camera().orthographicSize = 320.0F; }},
        {"screen size", [&] { scene.camera().SetScreenSize(360, 640); }},
        {"page", [&] { renderer.drawPage = true; }},
        {"page colour", [&] { renderer.pageColor = grey; }},
        {"reference size", [&] { renderer.referenceSize = {360.0F, 640.0F}; }},
    };
    Build();
    for (const auto& c : cases) {
        // Checked before the change, so that a build which failed to clear the stale state is not
        // mistaken for a change that was noticed.
        ASSERT_FALSE(renderer.Stale(scene)) << "before " << c.change;
        const render::DrawList before = list;
        c.make();
        // This must come before Build(), which makes the list current again.
        EXPECT_TRUE(renderer.Stale(scene)) << c.change;
        Build();
        // Each change is one the drawing shows, so a renderer that missed it would show the old list.
        EXPECT_NE(list, before) << c.change;
    }
}

// Setters called with the value already held must not count as changes, otherwise an unchanged
// picture would be built again.
TEST_F(SceneRendererStaleTest, SettingTheSameValuesOrSteppingAtRestKeepsTheLastBuild) {
    Build();
    image.SetColor(image.color());
    label.SetText("one");
    group.SetAlpha(1.0F);
    panel.transform().SetLocalPosition(panel.transform().localPosition());
    toggle.SetIsOn(false, platform::Notify::No);
    slider.SetValueWithoutNotify(1.5F);
    material.SetColor(material.color());
    runner.Step(3);
    EXPECT_FALSE(renderer.Stale(scene));

    platform::Scene other;
    // The new scene is empty and unchanged, yet the last build was of another scene and says
    // nothing about this one.
    EXPECT_TRUE(renderer.Stale(other));
}

TEST_F(SceneRendererStaleTest, AKeptListMakesOnlyWhatChangedWhereItCanAndAlwaysEqualsAWholeBuild) {
    // Half alpha makes the first row meaningful: when the inner shape is made anew on its own, it
    // must still get the alpha of the group above it.
    group.SetAlpha(0.5F);
    GameObject& inner = Shape("inner", {10.0F, 0.0F, 0.0F}, {10.0F, 10.0F}, {0.0F, 1.0F, 0.0F, 1.0F}, &panel);
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<platform::UIGroup>().SetAlpha(0.0F);
    // Under a group of alpha 0 this shape has no command, so moving it later leaves nothing in the
    // list to replace.
    GameObject& unseen = Shape("unseen", {}, {10.0F, 10.0F}, {0.0F, 0.0F, 1.0F, 1.0F}, &hidden);
    // The fill is on and partial from the start, so the later step from 0.5 to 0.75 alters one
    // command and adds none.
    image.SetFilled(true);
    image.SetFillAmount(0.5F);
    const Color grey{0.5F, 0.5F, 0.5F, 1.0F};
    // `patched` is true where the commands keep their number and places and new values suffice.
    // Making the group transparent or an object inactive changes how many there are, and a new
    // text or material also leads to a whole build. The rows run in order on the same scene.
    const struct {
        const char* change;
        std::function<void()> make;
        bool patched;
    } cases[] = {
        {"a shape moved under a half-transparent group",
         [&] {
             inner.transform().SetLocalPosition({20.0F, 0.0F, 0.0F});
         },
         true},
        {"the group's alpha", [&] { group.SetAlpha(0.25F); }, true},
        {"a colour", [&] { image.SetColor(grey); }, true},
        {"a fill", [&] { image.SetFillAmount(0.75F); }, true},
        {"a toggle and a slider",
         [&] { toggle.SetIsOn(true, platform::Notify::No), slider.SetValueWithoutNotify(3.0F); }, true},
        {"a shape under a group passed over",
         [&] {
             unseen.transform().SetLocalPosition({5.0F, 5.0F, 0.0F});
         },
         true},
        {"the group made fully transparent", [&] { group.SetAlpha(0.0F); }, false},
        {"and visible again", [&] { group.SetAlpha(1.0F); }, false},
        {"a text", [&] { label.SetText("two"); }, false},
        {"a material", [&] { image.SetMaterial(&material), material.SetColor(grey); }, false},
        {"an object made inactive", [&] { inner.SetActive(false); }, false},
        {"more changes than the scene's log holds",
         [&] {
             // Each step sets a different x, so each is a change of its own, and the last is one
             // more than LOOK_LOG.
             for (int step = 1; step <= static_cast<int>(platform::Scene::LOOK_LOG) + 1; ++step) {
                 panel.transform().SetLocalPosition({static_cast<float>(step), 0.0F, 0.0F});
             }
         },
         false},
    };
    // A second renderer with its own list serves as the measure. It must share the settings of the
    // first, here the page switched off, or the lists would differ for that reason.
    render::SceneRenderer whole;
    whole.drawPage = false;
    render::DrawList expected;
    // Gives the renderer a list to patch; without it the first row would need a whole build.
    renderer.Refresh(scene);
    for (const auto& c : cases) {
        c.make();
        const render::DrawList& kept = renderer.Refresh(scene);
        whole.Build(scene, expected);
        // Equality is asked of patched and wholly built lists alike, so a patch that misses a
        // command fails here.
        EXPECT_EQ(kept, expected) << c.change;
        EXPECT_EQ(renderer.lastRefreshPatched(), c.patched) << c.change;
    }
    // Nothing changed: the kept list stands as it is.
    const render::DrawCommand* storage = renderer.Refresh(scene).commands().data();
    // False does not by itself mean a whole build: it is also the answer when nothing had to be
    // done.
    EXPECT_FALSE(renderer.lastRefreshPatched());
    EXPECT_EQ(renderer.Refresh(scene).commands().data(), storage);
}

} // namespace
