/*
 * Feeds pointer events to a touch tracker by hand and checks the list of touches it reports within
 * each frame. Down, Move and Up set a touch's phase, and EndFrame closes the frame: it lets a new
 * or moved touch settle to Stationary, drops one that has ended, and brings out a release that was
 * held back behind its press. The checks therefore sit between an event and the next EndFrame. One
 * fixture sends the same click to a real scene, through the runner and through a FrameFeed, and
 * counts what a button makes of it.
 */
#include "frontend/feed/TouchTracker.h"

#include "frontend/feed/FrameFeed.h"
#include "platform/ReferenceScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using feed::TouchTracker;
using platform::TouchPhase;
using platform::Vector2;

TEST(TouchTracker, MouseIsTouchZeroFromPressToRelease) {
    TouchTracker tracker;
    EXPECT_TRUE(tracker.touches().empty());
    tracker.Move(TouchTracker::MOUSE, {5.0F, 5.0F}); // Hover touches nothing.
    EXPECT_TRUE(tracker.touches().empty());

    struct Step {
        enum { Down, Move, Up, None } action;
        Vector2 at;
        TouchPhase expected;
    };
    // Each row is one frame, read before its EndFrame. The second Move names the point the touch
    // is already at, (12, 20), so the phase stays Stationary: only a change of position counts as
    // a move. The release brings its own position, and the touch ends at (15, 25) rather than
    // where it last moved.
    const Step steps[] = {
        {Step::Down, {10.0F, 20.0F}, TouchPhase::Began},
        {Step::Move, {12.0F, 20.0F}, TouchPhase::Moved},
        {Step::None, {12.0F, 20.0F}, TouchPhase::Stationary},
        {Step::Move, {12.0F, 20.0F}, TouchPhase::Stationary},
        {Step::Up, {15.0F, 25.0F}, TouchPhase::Ended},
    };
    for (const Step& step : steps) {
        if (step.action == Step::Down) {
            tracker.Down(TouchTracker::MOUSE, step.at);
        } else if (step.action == Step::Move) {
            tracker.Move(TouchTracker::MOUSE, step.at);
        } else if (step.action == Step::Up) {
            tracker.Up(TouchTracker::MOUSE, step.at);
        }
        // The lines below index the first touch, so a wrong count has to stop the test here.
        ASSERT_EQ(tracker.touches().size(), 1U);
        EXPECT_EQ(tracker.touches()[0].fingerId, 0);
        EXPECT_EQ(tracker.touches()[0].phase, step.expected);
        EXPECT_EQ(tracker.touches()[0].position, step.at);
        tracker.EndFrame();
    }
    // An ended touch is listed for the one frame in which it ends, and the last EndFrame removed
    // it.
    EXPECT_TRUE(tracker.touches().empty());
}

TEST(TouchTracker, AClickWithinOneFrameStillBeginsBeforeItEnds) {
    TouchTracker tracker;
    tracker.Down(TouchTracker::MOUSE, {10.0F, 10.0F});
    tracker.Move(TouchTracker::MOUSE, {11.0F, 10.0F});
    tracker.Up(TouchTracker::MOUSE, {12.0F, 10.0F});
    ASSERT_EQ(tracker.touches().size(), 1U);
    // All three events fell into one frame, yet the list still shows the press. Showing the end at
    // once would hide the Began phase from code that looks once a frame.
    EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::Began);
    tracker.EndFrame();
    ASSERT_EQ(tracker.touches().size(), 1U);
    // The release held back comes out in the next frame, at the point where the button was let go.
    EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(tracker.touches()[0].position, (Vector2{12.0F, 10.0F}));
    tracker.EndFrame();
    EXPECT_TRUE(tracker.touches().empty());
}

TEST(TouchTracker, FingersGetTheirOwnIdsInTheOrderTheyWentDown) {
    TouchTracker tracker;
    // 900 and 901 are the caller's pointer ids, not finger ids. The mouse has finger id 0 whenever
    // it goes down, and other pointers count from 1, so 900 becomes 1 and 901 becomes 2. The list
    // keeps the order of the presses, which gives 1, 0, 2.
    tracker.Down(900, {1.0F, 1.0F});
    tracker.Down(TouchTracker::MOUSE, {2.0F, 2.0F});
    tracker.Down(901, {3.0F, 3.0F});
    // Closes the frame of the presses, so that the untouched finger below reads Stationary instead
    // of Began.
    tracker.EndFrame();
    std::vector<int> ids;
    for (const auto& touch : tracker.touches()) {
        ids.push_back(touch.fingerId);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 0, 2}));

    // Each finger moves only its own touch; a lifted finger's id is free again afterwards.
    tracker.Move(901, {4.0F, 4.0F});
    EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(tracker.touches()[2].phase, TouchPhase::Moved);
    // This finger began in an earlier frame, so its release isn't held back and the next EndFrame
    // removes it. The mouse and 901 move up to places 0 and 1, and the new finger joins at place 2
    // with the freed id 1.
    tracker.Up(900, {1.0F, 1.0F});
    tracker.EndFrame();
    tracker.Down(902, {5.0F, 5.0F});
    ASSERT_EQ(tracker.touches().size(), 3U);
    EXPECT_EQ(tracker.touches()[2].fingerId, 1);
    EXPECT_EQ(tracker.touches()[2].phase, TouchPhase::Began);
}

TEST(TouchTracker, CancellingEndsEveryTouchOnce) {
    TouchTracker tracker;
    tracker.Down(TouchTracker::MOUSE, {1.0F, 1.0F});
    tracker.Down(7, {2.0F, 2.0F});
    // Unlike a release, a cancel in the frame of the press shows at once.
    tracker.CancelAll();
    for (const auto& touch : tracker.touches()) {
        EXPECT_EQ(touch.phase, TouchPhase::Canceled);
    }
    // A release that arrives after the cancel must neither change the outcome nor keep the touch
    // for another frame: a single EndFrame empties the list.
    tracker.Up(TouchTracker::MOUSE, {1.0F, 1.0F});
    tracker.EndFrame();
    EXPECT_TRUE(tracker.touches().empty());
}

/// A button at the world origin (the screen's centre with the fixture's camera) that counts its clicks.
class OneFrameClickTest : public testing_support::SceneFixture {
protected:
    OneFrameClickTest() {
        auto& object = scene.CreateObject("button");
        object.AddComponent<platform::UIRect>().SetSize({100.0F, 50.0F});
        object.AddComponent<platform::Button>().onClick.AddListener([this] { ++clicks; });
    }
    int clicks = 0;
};

TEST_F(OneFrameClickTest, APressAndReleaseBeforeTheNextFrameClicksOnceHeadlessAndDesktopAlike) {
    const Vector2 centre = platform::REFERENCE_SCREEN * 0.5F;
    // The headless runner.
    const int finger = runner.Press(centre);
    runner.Release(finger);
    // Press and release both came before this step, and they take effect in separate frames, so
    // one step would not be enough for the click.
    runner.Step(3);
    EXPECT_EQ(clicks, 1);

    // The window's and the page's tracker, fed to the same scene frame by frame.
    feed::FrameFeed frames;
    frames.pointers().Down(TouchTracker::MOUSE, centre);
    frames.pointers().Up(TouchTracker::MOUSE, centre);
    for (int frame = 0; frame < 3; ++frame) {
        frames.Step(scene, 1.0F / 60.0F);
    }
    // The counter runs on from the first half, so 2 means that this path added exactly one click.
    EXPECT_EQ(clicks, 2);
}

TEST(TouchTracker, PointsThatAreNotFiniteNeverReachTheTouchList) {
    TouchTracker tracker;
    // A press without a usable position starts no touch at all.
    tracker.Down(5, {std::numeric_limits<float>::quiet_NaN(), 1.0F});
    EXPECT_TRUE(tracker.touches().empty());
    tracker.Down(TouchTracker::MOUSE, {1.0F, 1.0F});
    tracker.Move(TouchTracker::MOUSE, {std::numeric_limits<float>::infinity(), 1.0F});
    // The infinite move is ignored, but a release must still end the touch, or the finger would
    // stay down. Only its position is dropped, so the touch ends at the last finite point, (1, 1),
    // one frame after its press.
    tracker.Up(TouchTracker::MOUSE, {1.0F, std::numeric_limits<float>::quiet_NaN()});
    tracker.EndFrame();
    ASSERT_EQ(tracker.touches().size(), 1U);
    EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(tracker.touches()[0].position, (Vector2{1.0F, 1.0F}));
}

} // namespace
