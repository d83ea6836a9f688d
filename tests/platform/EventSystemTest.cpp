/*
 * Drives touches through a test scene and checks which object receives them. A test places box
 * colliders or UI rectangles, presses, moves or releases fingers through the runner, and calls
 * Step so that the frame delivers the notifications; spies on the objects record what arrived. UI
 * rectangles are tried before the colliders behind them, and UI groups decide whether their
 * subtree takes touches at all. The last test skips the fingers and asks the scene for the hit
 * object directly.
 */
#include "platform/BoxCollider.h"
#include "platform/PointerHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/CaughtExceptionCheck.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::PointerEventData;

/// Records the pointer notifications it gets.
class PointerSpy : public platform::Component,
                   public platform::IPointerEnterHandler,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler {
public:
    // The touch index is recorded so that a test can tell which of two fingers in the same frame
    // arrived here.
    void OnPointerEnter(const PointerEventData& d) override {
        calls.push_back("enter " + std::to_string(d.touchIndex));
    }
    void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { calls.push_back("up"); }
    std::vector<std::string> calls;
};

/// A down handler that fails.
class BrokenDownHandler : public platform::Component, public platform::IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { throw std::logic_error("no bead here"); }
};

/// On a press, hides its own object or moves another one to where the press was.
class PressReaction : public platform::Component, public platform::IPointerDownHandler {
public:
    // The effect takes place inside the notification, in the middle of a frame, so a second finger
    // handled in that frame already meets a changed scene. The depth of -5 puts the moved object
    // in front of one at depth 0.
    void OnPointerDown(const PointerEventData&) override {
        if (moved != nullptr) {
            moved->transform().SetLocalPosition({0.0F, 0.0F, -5.0F});
        } else {
            gameObject().SetActive(false);
        }
    }
    // Not owned; while it is null, a press hides this component's own object.
    platform::GameObject* moved = nullptr;
};

class EventSystemTest : public testing_support::SceneFixture {
protected:
    // Depth comes from the separate z argument and the z of the position is ignored. The box
    // reaches 20 units to each side, so boxes 100 units apart do not overlap.
    platform::GameObject& MakeBox(const char* name, platform::Vector3 at, float z = 0.0F) {
        auto& object = scene.CreateObject(name);
        object.transform().SetLocalPosition({at.x, at.y, z});
        auto& collider = object.AddComponent<platform::BoxCollider>();
        collider.size = {40.0F, 40.0F, 10.0F};
        return object;
    }
};

TEST_F(EventSystemTest, ATouchOverAColliderEntersItAndADragOntoAnotherEntersThatOne) {
    auto& a = MakeBox("a", {0.0F, 0.0F, 0.0F});
    auto& b = MakeBox("b", {0.0F, 100.0F, 0.0F});
    auto& spyA = a.AddComponent<PointerSpy>();
    auto& spyB = b.AddComponent<PointerSpy>();
    const int finger = runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    runner.MoveWorld(finger, {0.0F, 100.0F, 0.0F});
    runner.Step();
    // There is no "up" yet, since dragging off an object does not end its press.
    EXPECT_EQ(spyA.calls, (std::vector<std::string>{"enter 0", "down"}));
    // The second object is entered but gets no "down", because the finger was already pressed when
    // it arrived.
    EXPECT_EQ(spyB.calls, (std::vector<std::string>{"enter 0"}));
    runner.Release(finger);
    runner.Step();
    EXPECT_EQ(spyA.calls.back(), "up"); // The release goes to the object that was pressed.
}

TEST_F(EventSystemTest, TheRayReturnsTheNearestColliderFirst) {
    // The farther box is created first, so an answer in order of creation would fail the test. A
    // smaller z is nearer to the camera.
    MakeBox("far", {0.0F, 0.0F, 0.0F}, 5.0F);
    auto& nearBox = MakeBox("near", {0.0F, 0.0F, 0.0F}, -5.0F);
    std::array<platform::RaycastHit, 16> hits{};
    const int count = scene.RaycastNonAlloc(runner.WorldToScreen({0.0F, 0.0F, 0.0F}), hits);
    // Stops the test here if the count is wrong, before the first hit's collider is dereferenced.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(&hits[0].collider->gameObject(), &nearBox);
    EXPECT_EQ(scene.RaycastNonAlloc(runner.WorldToScreen({300.0F, 0.0F, 0.0F}), hits), 0);
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    auto& panel = scene.CreateObject("panel");
    auto& group = panel.AddComponent<platform::UIGroup>();
    auto& buttonObject = scene.CreateObject("button", &panel);
    buttonObject.AddComponent<platform::UIRect>().SetSize({100.0F, 50.0F});
    auto& button = buttonObject.AddComponent<platform::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    EXPECT_TRUE(runner.Tap("button"));
    EXPECT_EQ(clicks, 1);

    const int finger = runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    // The button is 50 units high, so a point 200 units up lies well outside it.
    runner.MoveWorld(finger, {0.0F, 200.0F, 0.0F});
    runner.Step();
    runner.Release(finger);
    runner.Step();
    EXPECT_EQ(clicks, 1); // Released elsewhere.

    group.interactable = false;
    runner.Tap("button");
    EXPECT_EQ(clicks, 1);

    group.interactable = true;
    // The group is made interactable again first, so that letting touches through is the one thing
    // left that can prevent the click.
    group.blocksRaycasts = false; // A hidden panel lets touches through.
    runner.Tap("button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AUIRectThatBlocksInputHidesTheCollidersBehindIt) {
    auto& bead = MakeBox("bead", {0.0F, 0.0F, 0.0F});
    auto& spy = bead.AddComponent<PointerSpy>();
    auto& cover = scene.CreateObject("cover");
    cover.AddComponent<platform::UIRect>().SetSize({200.0F, 200.0F});
    // The group keeps its default settings for the first press, which therefore also checks that a
    // new group blocks touches.
    auto& group = cover.AddComponent<platform::UIGroup>();

    int finger = runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    runner.Release(finger);
    runner.Step();
    EXPECT_TRUE(spy.calls.empty());

    group.blocksRaycasts = false;
    finger = runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    // The same press at the same place now reaches the collider, though the cover is still there
    // and still active.
    EXPECT_EQ(spy.calls.front(), "enter 0");
}

TEST_F(EventSystemTest, AGroupThatLetsTouchesThroughDoesSoForItsWholeSubtreeAndNoFurther) {
    // panel > hidden > (card > label), then panel > badge, drawn after the hidden subtree.
    auto& bead = MakeBox("bead", {0.0F, 0.0F, 0.0F});
    auto& panel = scene.CreateObject("panel");
    panel.AddComponent<platform::UIGroup>();
    auto& hidden = scene.CreateObject("hidden", &panel);
    auto& hiddenGroup = hidden.AddComponent<platform::UIGroup>();
    auto& card = scene.CreateObject("card", &hidden);
    card.AddComponent<platform::UIRect>().SetSize({100.0F, 100.0F});
    auto& label = scene.CreateObject("label", &card);
    label.AddComponent<platform::UIRect>().SetSize({50.0F, 50.0F});
    auto& badge = scene.CreateObject("badge", &panel);
    // Moved aside so that it covers x from 175 to 225, clear of the card, which ends at 50. A
    // press at 200 can reach the badge and nothing else.
    badge.transform().SetLocalPosition({200.0F, 0.0F, 0.0F});
    badge.AddComponent<platform::UIRect>().SetSize({50.0F, 50.0F});
    auto& beadSpy = bead.AddComponent<PointerSpy>();
    auto& labelSpy = label.AddComponent<PointerSpy>();
    auto& badgeSpy = badge.AddComponent<PointerSpy>();

    struct Case {
        bool hiddenBlocks;
        float x;
        // The one spy that should hear of the presses; the other two must stay silent.
        PointerSpy* entered;
    };
    const Case cases[] = {
        {true, 0.0F, &labelSpy},
        {false, 0.0F, &beadSpy}, // through the hidden card and its label
        {false, 200.0F, &badgeSpy},
        {true, 0.0F, &labelSpy}, // the flag is read again at the next frame
    };
    for (const Case& c : cases) {
        hiddenGroup.blocksRaycasts = c.hiddenBlocks;
        // Also wipes whatever the spies recorded while the previous row's fingers were being
        // dropped.
        for (PointerSpy* spy : {&beadSpy, &labelSpy, &badgeSpy}) {
            spy->calls.clear();
        }
        // Two fingers in one frame: the second is answered from the hit test taken for the first.
        runner.PressWorld({c.x, 0.0F, 0.0F});
        runner.PressWorld({c.x, 0.0F, 0.0F});
        runner.Step();
        for (PointerSpy* spy : {&beadSpy, &labelSpy, &badgeSpy}) {
            EXPECT_EQ(spy->calls.empty(), spy != c.entered)
                << "blocks " << c.hiddenBlocks << " at x " << c.x << ": " << spy->gameObject().name();
        }
        // Without this the fingers of this row would still be held down when the next row presses
        // its own.
        runner.DropAllTouches();
        runner.Step();
    }
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheNextHandlerStillRuns) {
    auto& box = MakeBox("box", {0.0F, 0.0F, 0.0F});
    // Added before the spy so that its exception comes first; the spy's "down" then proves that
    // delivery went on past the failure.
    box.AddComponent<BrokenDownHandler>();
    auto& spy = box.AddComponent<PointerSpy>();
    const int finger = runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    runner.Release(finger);
    runner.Step();
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"enter 0", "down", "up"}));
    ASSERT_EQ(services.log.lines.size(), 1U);
    // The entry names the component type, the method, the object and the exception's own text,
    // enough to find the handler that failed.
    EXPECT_NE(services.log.lines[0].find("BrokenDownHandler.OnPointerDown on \"box\": no bead here"),
              std::string::npos)
        << services.log.lines[0];
    EXPECT_EQ(testing_support::TakeCaughtExceptions(), 1);
}

TEST_F(EventSystemTest, WhatAHandlerHidesOrMovesIsSeenByTheNextTouchOfTheSameFrame) {
    auto& bead = MakeBox("bead", {0.0F, 0.0F, 0.0F});
    auto& beadSpy = bead.AddComponent<PointerSpy>();
    auto& cover = scene.CreateObject("cover");
    cover.AddComponent<platform::UIRect>().SetSize({200.0F, 200.0F});
    // With no target to move, this component hides the cover as soon as the first finger presses
    // it.
    cover.AddComponent<PressReaction>();
    runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    EXPECT_FALSE(cover.activeSelf());
    // Finger 0 was taken by the cover, so the bead's record starts with finger 1.
    EXPECT_EQ(beadSpy.calls, (std::vector<std::string>{"enter 1", "down"}))
        << "the second finger finds the bead";

    runner.DropAllTouches();
    runner.Step();
    // Placed at x 300, out of reach of both presses until the bead's handler moves it.
    auto& other = MakeBox("other", {300.0F, 0.0F, 0.0F});
    auto& otherSpy = other.AddComponent<PointerSpy>();
    // The cover is still hidden, so finger 0 now reaches the bead. Its handler brings the other
    // box to depth -5, and finger 1 finds that box in front.
    bead.AddComponent<PressReaction>().moved = &other;
    runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.PressWorld({0.0F, 0.0F, 0.0F});
    runner.Step();
    EXPECT_EQ(otherSpy.calls, (std::vector<std::string>{"enter 1", "down"})) << "moved in front of the bead";
}

// Each change is followed at once by a hit test with no frame in between, so a result remembered
// from an earlier test must be dropped as soon as the scene changes.
TEST_F(EventSystemTest, ARectangleAddedMovedOrMadeATargetAfterAHitTestIsSeenByTheNext) {
    auto& back = scene.CreateObject("back");
    back.AddComponent<platform::UIRect>().SetSize({200.0F, 200.0F});
    const auto centre = runner.WorldToScreen({0.0F, 0.0F, 0.0F});
    EXPECT_EQ(scene.HitTestUI(centre), &back);

    auto& front = scene.CreateObject("front");
    // An object without a rectangle cannot be hit, so creating it alone changes nothing.
    EXPECT_EQ(scene.HitTestUI(centre), &back);
    auto& frontRect = front.AddComponent<platform::UIRect>();
    frontRect.SetSize({50.0F, 50.0F});
    EXPECT_EQ(scene.HitTestUI(centre), &front) << "a later object lies on top";
    frontRect.SetRaycastTarget(false);
    EXPECT_EQ(scene.HitTestUI(centre), &back) << "looked through";
    frontRect.SetRaycastTarget(true);
    EXPECT_EQ(scene.HitTestUI(centre), &front);

    front.transform().SetLocalPosition({300.0F, 0.0F, 0.0F});
    EXPECT_EQ(scene.HitTestUI(centre), &back);
    // The local position stays as it was, so the rectangle now lies around x 300 with its parent
    // and leaves the centre empty.
    back.transform().SetParent(&front.transform());
    EXPECT_EQ(scene.HitTestUI(centre), nullptr) << "moved with its new parent";
    front.transform().SetLocalPosition({});
    // Both rectangles are back at the centre, where a child lies over its parent; hiding the child
    // leaves the parent on top.
    back.SetActive(false);
    EXPECT_EQ(scene.HitTestUI(centre), &front);
}

} // namespace
