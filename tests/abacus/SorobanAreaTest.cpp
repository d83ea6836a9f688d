/*
 * Checks how the abacus panel is fitted, dragged, pinched, wheeled and kept on the screen, and how
 * it decides whether its rods can be seen. Presses and moves are given in world units and each is
 * followed by a frame, after which the tests compare the panel with the abacus, a separate object
 * that has to follow it. Most gestures need StartChangeLayout first, because the panel ignores
 * touches while the layout menu is closed. The last test covers a slider handler that writes to
 * the log.
 */
#include "PanelFixture.h"
#include "abacus/LayoutTouchWindow.h"
#include "abacus/SorobanDigitsSlider.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using abacus_test::PanelFixture;
using abacus_test::PanelRig;
using platform::Vector2;
using platform::Vector3;

// The rig's window layout component is not added here, so the question window is a plain rectangle
// that the tests place themselves.
class SorobanAreaTest : public PanelFixture {
protected:
    // The step runs the start fit, so each test begins with the abacus already doubled and centred
    // on the panel.
    SorobanAreaTest() { StartScene(); }
    SorobanArea& Area() const { return *rig.area; }
};

TEST_F(SorobanAreaTest, TheStartFitPutsTheAbacusOnThePanelAtItsHeightOnce) {
    EXPECT_EQ(AbacusAt(), (Vector3{0.0F, -300.0F, PanelRig::ABACUS_Z}));
    EXPECT_EQ(AbacusScale(), (Vector3{2.0F, 2.0F, 1.0F}));
    // Rod 0 sits at local x 80 and is 40 wide. Doubled, that is a centre of 160 and a width of 80,
    // so it spans 120 to 200. Corner 0 is the lower left one and corner 2 the upper right one.
    const auto rod0 = rig.area->SorobanItems[0]->GetComponent<platform::UIRect>()->GetWorldCorners();
    EXPECT_EQ(rod0[0], (Vector3{120.0F, -400.0F, PanelRig::ABACUS_Z}));
    EXPECT_EQ(rod0[2], (Vector3{200.0F, -200.0F, PanelRig::ABACUS_Z}));

    // Fitting again must leave the scale at 2 and not multiply it a second time.
    Area().InitLayout();
    EXPECT_EQ(AbacusScale(), (Vector3{2.0F, 2.0F, 1.0F}));

    // The stored scale has z 0, but panel and abacus both keep z 1, and the abacus keeps its own
    // height whatever z the position has.
    Area().SetLayout({100.0F, -250.0F, 0.0F}, {1.5F, 1.5F, 0.0F});
    EXPECT_EQ(PanelAt(), (Vector3{100.0F, -250.0F, 0.0F}));
    EXPECT_EQ(AbacusAt(), (Vector3{100.0F, -250.0F, PanelRig::ABACUS_Z}));
    EXPECT_EQ(PanelScale(), (Vector3{1.5F, 1.5F, 1.0F}));
    EXPECT_EQ(AbacusScale(), (Vector3{3.0F, 3.0F, 1.0F})); // The fitted scale times the stored one.

    Area().InitLayout(); // Again, away from the start place: the defaults stay those of the start.
    EXPECT_EQ(PanelAt(), (Vector3{100.0F, -250.0F, 0.0F}));
    EXPECT_EQ(AbacusScale(), (Vector3{3.0F, 3.0F, 1.0F}));
    Area().SetDefault();
    EXPECT_EQ(PanelAt(), PanelRig::PANEL_AT);
    EXPECT_EQ(AbacusAt(), (Vector3{0.0F, -300.0F, PanelRig::ABACUS_Z}));
    EXPECT_EQ(PanelScale(), (Vector3{1.0F, 1.0F, 1.0F}));
    EXPECT_EQ(AbacusScale(), (Vector3{2.0F, 2.0F, 1.0F}));
}

TEST_F(SorobanAreaTest, WithTheMenuClosedPressesPassThroughThePanel) {
    // The rods take no touches either, so nothing is hit here until the menu opens and the panel
    // becomes a target.
    EXPECT_EQ(scene.HitTestUI(runner.WorldToScreen({0.0F, -300.0F, 0.0F})), nullptr);
    const int finger = Press({0.0F, -300.0F});
    Move(finger, {60.0F, -260.0F});
    EXPECT_FALSE(Area().IsMoving());
    EXPECT_EQ(PanelAt(), PanelRig::PANEL_AT);

    Area().StartChangeLayout();
    EXPECT_EQ(scene.HitTestUI(runner.WorldToScreen({0.0F, -300.0F, 0.0F})), rig.panelObject);
    Area().FinishChangeLayout();
    EXPECT_EQ(scene.HitTestUI(runner.WorldToScreen({0.0F, -300.0F, 0.0F})), nullptr);
}

TEST_F(SorobanAreaTest, OneFingerDragsPanelAndAbacusTogetherKeepingItsPlaceOnThePanel) {
    Area().StartChangeLayout();
    // The finger is 50 left of the panel's centre and 20 below it. That offset is kept, so a
    // finger at (0, -200) puts the centre at (50, -180).
    const int finger = Press({-50.0F, -320.0F});
    EXPECT_TRUE(Area().IsMoving());
    Move(finger, {0.0F, -200.0F});
    EXPECT_EQ(PanelAt(), (Vector3{50.0F, -180.0F, 0.0F}));
    EXPECT_EQ(AbacusAt(), (Vector3{50.0F, -180.0F, PanelRig::ABACUS_Z}));
    Move(finger, {-20.0F, -220.0F});
    EXPECT_EQ(PanelAt(), (Vector3{30.0F, -200.0F, 0.0F}));
    Lift(finger);
    runner.Step();
    EXPECT_FALSE(Area().IsMoving());
    EXPECT_EQ(PanelAt(), (Vector3{30.0F, -200.0F, 0.0F}));
}

TEST_F(SorobanAreaTest, SpreadingTwoFingersFrom100To150OnADiagonalOf500ScalesBy1Point1) {
    Area().StartChangeLayout();
    const int a = Press({-50.0F, -300.0F});
    const int b = Press({50.0F, -300.0F}); // The second finger inside turns the drag into a pinch.
    EXPECT_TRUE(Area().IsPinching());
    EXPECT_FALSE(Area().IsMoving());
    // The fingers go from 100 to 150 apart, and 1 + 50 / 500 gives 1.1. The abacus has the fitted
    // scale of 2 on top, hence 2.2.
    Move(b, {100.0F, -300.0F});
    EXPECT_FLOAT_EQ(PanelScale().x, 1.1F);
    EXPECT_FLOAT_EQ(PanelScale().y, 1.1F);
    EXPECT_FLOAT_EQ(AbacusScale().x, 2.2F);
    EXPECT_FLOAT_EQ(AbacusScale().y, 2.2F);
    EXPECT_EQ(PanelScale().z, 1.0F);
    EXPECT_EQ(PanelAt(), PanelRig::PANEL_AT); // A pinch does not move the panel.

    // The diagonal grows by steps that add up: 500, 550, 600. Applying the factor 1.1 twice would
    // give 1.21 instead of 1.2.
    Move(a, {-100.0F, -300.0F}); // 200 apart: the diagonal has grown by 100.
    EXPECT_FLOAT_EQ(PanelScale().x, 1.2F);
    EXPECT_FLOAT_EQ(AbacusScale().x, 2.4F);
}

TEST_F(SorobanAreaTest, APinchEndsWhenAFingerLeavesThePanelAndAThirdFingerStopsEverything) {
    Area().StartChangeLayout();
    const int a = Press({-50.0F, -300.0F});
    const int b = Press({50.0F, -300.0F});
    // The panel's right edge is at about 200, so this finger is well outside.
    Move(b, {500.0F, -300.0F});
    EXPECT_FALSE(Area().IsPinching());
    // The scale is taken as the pinch left it. Bringing the finger back inside must not resume the
    // pinch, although both fingers are still down.
    const Vector3 left = PanelScale();
    Move(b, {60.0F, -300.0F});
    EXPECT_EQ(PanelScale(), left);
    Lift(b);
    Lift(a);

    const int c = Press({-50.0F, -300.0F});
    const int d = Press({50.0F, -300.0F});
    ASSERT_TRUE(Area().IsPinching());
    // The third finger also lands inside the panel, and still neither a pinch nor a drag may go
    // on.
    const int e = Press({0.0F, -250.0F});
    EXPECT_FALSE(Area().IsPinching());
    EXPECT_FALSE(Area().IsMoving());
    (void)c;
    (void)d;
    (void)e;
}

TEST_F(SorobanAreaTest, AReleaseLeavingOneFingerInsideGoesOnAsADragAnchoredOnIt) {
    Area().StartChangeLayout();
    const int stays = Press({-50.0F, -300.0F});
    const int leaves = Press({50.0F, -300.0F});
    Move(leaves, {0.0F, 0.0F}); // Off the panel: the pinch ends.
    EXPECT_FALSE(Area().IsPinching());
    Lift(leaves); // Its release still counts two touches, of which only the first is inside.
    EXPECT_TRUE(Area().IsMoving());
    // The anchor is where the remaining finger stood when the drag began, so its move by (20, -10)
    // shifts the panel from (0, -300) by the same amount.
    Move(stays, {-30.0F, -310.0F});
    EXPECT_EQ(PanelAt(), (Vector3{20.0F, -310.0F, 0.0F}));
}

TEST_F(SorobanAreaTest, LiftingTheOnlyFingerInsideEndsTheDragInsteadOfHandingItToTheOtherFinger) {
    // Both orders are tried because the place of the lifted finger in the touch list must not
    // matter.
    struct Case {
        const char* what;
        bool firstInside; // The first finger pressed is the first touch in the list.
    };
    for (const Case c :
         {Case{"the first touch inside lifts", true}, Case{"the second touch inside lifts", false}}) {
        SCOPED_TRACE(c.what);
        // Puts the panel back so that one case cannot affect the next.
        Area().SetLayout(PanelRig::PANEL_AT, {1.0F, 1.0F, 1.0F});
        Area().StartChangeLayout();
        const Vector2 inside{-50.0F, -300.0F};
        // The panel's top edge is at -150, so this point lies 150 above it.
        const Vector2 outside{0.0F, 0.0F};
        const int first = Press(c.firstInside ? inside : outside);
        const int second = Press(c.firstInside ? outside : inside);
        const int lifting = c.firstInside ? first : second;
        const int staying = c.firstInside ? second : first;
        Lift(lifting); // The one left down is outside the panel: nothing to drag with.
        EXPECT_FALSE(Area().IsMoving());
        EXPECT_EQ(PanelAt(), PanelRig::PANEL_AT);
        // The finger stays outside the panel throughout, so a panel that moved here would have
        // been handed to the wrong finger.
        Move(staying, {30.0F, 20.0F});
        EXPECT_EQ(PanelAt(), PanelRig::PANEL_AT);
        Lift(staying);
        Area().FinishChangeLayout();
    }
}

TEST_F(SorobanAreaTest, APinchCannotShrinkOrGrowThePanelPastItsBounds) {
    Area().StartChangeLayout();
    // Fingers on two corners closing in on the centre would scale the panel to nothing.
    const int a = Press({-199.0F, -449.0F});
    // The corners are at 200 and 150 from the centre, so both fingers are just inside. Closing
    // from about 497 apart to about 3 would give 1 - 494 / 500, roughly 0.01, far below the lower
    // bound.
    const int b = Press({199.0F, -151.0F});
    // Both fingers move before a single frame runs, so the pinch sees one large change instead of
    // two smaller ones.
    MoveBoth(a, {-1.0F, -301.0F}, b, {1.0F, -299.0F});
    EXPECT_TRUE(Area().IsPinching());
    EXPECT_FLOAT_EQ(PanelScale().x, LayoutTouchWindow::MIN_SCALE_RATE);
    EXPECT_FLOAT_EQ(AbacusScale().x, 2.0F * LayoutTouchWindow::MIN_SCALE_RATE);
    Lift(a);
    Lift(b);

    Area().SetLayout(PanelRig::PANEL_AT, {2.4F, 2.4F, 1.0F});
    // At scale 2.4 the panel reaches 480 to each side of its centre, so the fingers are still
    // inside when they end at 350 and the pinch does not break off.
    const int c = Press({-50.0F, -300.0F});
    const int d = Press({50.0F, -300.0F});
    MoveBoth(c, {-350.0F, -300.0F}, d, {350.0F, -300.0F}); // 1 + 600 / 1200 would give 3.6.
    EXPECT_TRUE(Area().IsPinching());
    EXPECT_FLOAT_EQ(PanelScale().x, LayoutTouchWindow::MAX_SCALE_RATE);
}

TEST_F(SorobanAreaTest, ADragKeepsPartOfThePanelOnTheScreen) {
    Area().StartChangeLayout();
    // The centre stops where 80 units still overlap the screen: sideways at 360 + 200 - 80 = 480,
    // and up or down at 640 + 150 - 80 = 710.
    struct Case {
        Vector2 by;
        Vector3 at;
    };
    // The screen spans x -360..360 and y -640..640; 80 units of the 400x300 panel stay on it.
    for (const Case c :
         {Case{{-2000.0F, 0.0F}, {-480.0F, -300.0F, 0.0F}}, Case{{2000.0F, 0.0F}, {480.0F, -300.0F, 0.0F}},
          Case{{0.0F, -3000.0F}, {0.0F, -710.0F, 0.0F}}, Case{{0.0F, 3000.0F}, {0.0F, 710.0F, 0.0F}}}) {
        SCOPED_TRACE(c.by.x + c.by.y);
        Area().SetLayout(PanelRig::PANEL_AT, {1.0F, 1.0F, 1.0F});
        // The press is on the centre, so without the limit the panel would move by exactly the
        // distance given in the case.
        const int finger = Press({0.0F, -300.0F});
        Move(finger, {c.by.x, c.by.y - 300.0F});
        EXPECT_EQ(PanelAt(), c.at);
        EXPECT_EQ(AbacusAt().XY(), c.at.XY());
        Lift(finger);
    }
}

TEST_F(SorobanAreaTest, TheWheelOverThePanelScalesItLikeAPinch) {
    const Vector2 over = runner.WorldToScreen({0.0F, -300.0F, 0.0F});
    // A turn made while the menu is closed must be dropped, not saved up: the same turn after
    // opening gives 1.1, not 1.2.
    runner.Wheel(over, 2.0F);
    runner.Step();
    EXPECT_EQ(PanelScale().x, 1.0F); // Only while the layout menu is open.

    Area().StartChangeLayout();
    runner.Wheel(over, 2.0F);
    runner.Step();
    EXPECT_FLOAT_EQ(PanelScale().x, 1.1F);
    EXPECT_FLOAT_EQ(AbacusScale().x, 2.2F);
    runner.Step();
    EXPECT_FLOAT_EQ(PanelScale().x, 1.1F); // One turn, one change.

    runner.Wheel(runner.WorldToScreen({0.0F, 300.0F, 0.0F}), 2.0F); // Over the question window.
    runner.Step();
    EXPECT_FLOAT_EQ(PanelScale().x, 1.1F);

    // A turn this large would take the scale below zero, so it shows that the wheel obeys the same
    // lower bound as a pinch.
    runner.Wheel(over, -100.0F);
    runner.Step();
    EXPECT_FLOAT_EQ(PanelScale().x, LayoutTouchWindow::MIN_SCALE_RATE);
}

// Only as many rods as there are digits have to be visible, counted from the ones place on the
// right. With two digits these are the rods from x 40 to 200 at the default place.
TEST_F(SorobanAreaTest, IsAbacusDisplayedNeedsTheRodsOnScreenAndClearOfTheWindow) {
    struct Case {
        const char* what;
        float panelX;
        Vector3 windowAt;
        int digits;
        bool displayed;
    };
    // The rods span y -400..-200; the 400x300 window's bottom edge is 150 below its centre.
    for (const Case c : {
             // With its centre at y -49 the window ends at -199, one unit above the rods. At -50
             // it ends at -200, and touching already counts as covering. Centred at x -270 it
             // reaches to -70, which covers rods 3 and 4 but not the two that are needed. With the
             // panel at x -250, rod 4 starts at -450, beyond the screen edge at -360, while rods 0
             // and 1 span -210 to -50.
             Case{"all clear", 0.0F, {0.0F, 300.0F, 0.0F}, 5, true},
             Case{"window just above the rods", 0.0F, {0.0F, -49.0F, 0.0F}, 5, true},
             Case{"window touching the rods", 0.0F, {0.0F, -50.0F, 0.0F}, 5, false},
             Case{"window over the rods", 0.0F, {0.0F, -250.0F, 0.0F}, 5, false},
             Case{"window over the rods left of those needed", 0.0F, {-270.0F, -300.0F, 0.0F}, 2, true},
             Case{"rods off the left edge", -250.0F, {0.0F, 300.0F, 0.0F}, 5, false},
             Case{"the needed rods still on screen", -250.0F, {0.0F, 300.0F, 0.0F}, 2, true},
             Case{"more rods than the panel has", 0.0F, {0.0F, 300.0F, 0.0F}, 6, false},
         }) {
        SCOPED_TRACE(c.what);
        Area().SetDefault();
        Area().SetLayout({c.panelX, -300.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
        // No frame is run after this, so the answer has to come from the current positions, not
        // from ones remembered at an earlier step.
        rig.windowObject->transform().SetPosition(c.windowAt);
        EXPECT_EQ(Area().IsAbacusDisplayed(c.digits), c.displayed);
    }
}

TEST_F(SorobanAreaTest, RodsExactlyOnTheScreenEdgeAreOnTheScreen) {
    // Rod 4's left edge lies 200 left of the panel's centre; the screen's left edge is at -360.
    Area().SetLayout({-160.0F, -300.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
    // The edge is at -160 - 200 = -360, which still counts as on the screen. Half a unit further,
    // at -360.5, it does not.
    EXPECT_TRUE(Area().IsAbacusDisplayed(5));
    Area().SetLayout({-160.5F, -300.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
    EXPECT_FALSE(Area().IsAbacusDisplayed(5));
}

TEST_F(SorobanAreaTest, TheMouseVariantsDragByTheMousePositionWhenCalled) {
    Area().OnPointerDownEditor();
    EXPECT_FALSE(Area().IsMoving()); // Only while the layout menu is open.
    Area().StartChangeLayout();
    // A turn of zero scales nothing and serves only to put the mouse pointer over the panel's
    // centre.
    runner.Wheel(runner.WorldToScreen({0.0F, -300.0F, 0.0F}), 0.0F);
    runner.Step();
    Area().OnPointerDownEditor();
    EXPECT_TRUE(Area().IsMoving());
    // The per-frame step is the touch variant, which ends the move with no finger down.
    runner.Wheel(runner.WorldToScreen({30.0F, -320.0F, 0.0F}), 0.0F);
    runner.Step();
    EXPECT_FALSE(Area().IsMoving());
    // The step moves the panel to the pointer even though IsMoving is already false, so the caller
    // decides when a mouse drag is running.
    Area().MovingUpdateEditor();
    EXPECT_EQ(PanelAt(), (Vector3{30.0F, -320.0F, 0.0F}));
    EXPECT_EQ(AbacusAt().XY(), PanelAt().XY());
}

TEST(SorobanDigitsSlider, WritesTheValueToTheLogAndNothingElse) {
    // The fake services collect the log lines that the test compares at the end.
    platform::FakeServices services;
    platform::Scene scene;
    auto& object = scene.CreateObject("slider");
    auto& slider = object.AddComponent<platform::Slider>();
    slider.SetRange(0.0F, 13.0F);
    // The value is set without notifying, so the log lines come from the direct calls to
    // OnValueChanged alone.
    slider.SetValue(7.0F, platform::Notify::No);
    auto& digits = object.AddComponent<SorobanDigitsSlider>();
    digits.slider = &slider;
    digits.OnValueChanged();
    slider.SetValue(7.5F, platform::Notify::No);
    digits.OnValueChanged();
    // The line is the value and nothing more.
    EXPECT_EQ(services.log.lines, (std::vector<std::string>{"7", "7.5"}));
}

} // namespace
