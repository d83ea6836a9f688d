/*
 * Drives touches by hand through press, move, release and cancel, and checks what is listed from
 * frame to frame. A press is listed as Began until EndFrame, then as Stationary if it did not
 * move, and an ended or cancelled touch stays listed until the next EndFrame. Ids, positions and
 * phases are read from that list.
 */
#include "platform/TouchLifecycle.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using platform::TouchLifecycle;
using platform::TouchPhase;
using platform::Vector2;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

// Gives the ids in list order, which is the order of the presses and not of the ids.
std::vector<int> IdsOf(const TouchLifecycle& touches) {
    std::vector<int> ids;
    for (const auto& touch : touches.touches()) {
        ids.push_back(touch.fingerId);
    }
    return ids;
}

TEST(TouchLifecycle, APressReleasedBeforeItsFrameBeginsInOneFrameAndEndsInTheNext) {
    TouchLifecycle touches;
    const int finger = touches.Press({10.0F, 10.0F});
    // Moving in the first frame updates the position but leaves the phase at Began.
    touches.Move(finger, {11.0F, 10.0F});
    touches.Release(finger);
    // The finger counts as up at once, although its touch is listed for two frames: EndFrame turns
    // Began into Ended, and the next one drops it.
    EXPECT_FALSE(touches.IsDown(finger));
    ASSERT_EQ(touches.touches().size(), 1U);
    EXPECT_EQ(touches.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches.touches()[0].position, (Vector2{11.0F, 10.0F}));
    touches.EndFrame();
    ASSERT_EQ(touches.touches().size(), 1U);
    EXPECT_EQ(touches.touches()[0].phase, TouchPhase::Ended);
    touches.EndFrame();
    EXPECT_TRUE(touches.touches().empty());
}

TEST(TouchLifecycle, IdsAreTheSmallestFreeFromTheFirstAskedAndFreeAgainOnceTheTouchIsGone) {
    TouchLifecycle touches;
    // The second argument is the id to try first. The calls without it search from 0, so they give
    // 0 and then, with 0 and 1 taken, 2.
    EXPECT_EQ(touches.Press({1.0F, 1.0F}, 1), 1);
    EXPECT_EQ(touches.Press({2.0F, 2.0F}), 0);
    EXPECT_EQ(touches.Press({3.0F, 3.0F}), 2);
    touches.EndFrame();
    touches.Release(0);
    // Still listed as Ended this frame, so its id is taken.
    EXPECT_EQ(touches.Press({4.0F, 4.0F}), 3);
    // Drops the ended touch, which frees id 0 for the next press.
    touches.EndFrame();
    EXPECT_EQ(touches.Press({5.0F, 5.0F}), 0);
    EXPECT_EQ(IdsOf(touches), (std::vector<int>{1, 2, 3, 0}));
}

TEST(TouchLifecycle, PointsThatAreNotFiniteAreIgnored) {
    TouchLifecycle touches;
    // -1 is the id of a refused press, and nothing is listed for it.
    EXPECT_EQ(touches.Press({NOT_A_NUMBER, 5.0F}), -1);
    EXPECT_EQ(touches.Press({5.0F, INFINITE}), -1);
    EXPECT_TRUE(touches.touches().empty());

    const int finger = touches.Press({10.0F, 20.0F});
    touches.EndFrame();
    const Vector2 bad[] = {{NOT_A_NUMBER, 0.0F}, {0.0F, NOT_A_NUMBER}, {INFINITE, 0.0F}, {0.0F, -INFINITE}};
    for (const Vector2 point : bad) {
        touches.Move(finger, point);
        EXPECT_EQ(touches.touches()[0].position, (Vector2{10.0F, 20.0F}));
        EXPECT_EQ(touches.touches()[0].phase, TouchPhase::Stationary);
    }
    // Only the point is ignored. The release itself counts, or the finger would stay down for
    // good; the last good position is kept.
    touches.Release(finger, {NOT_A_NUMBER, NOT_A_NUMBER});
    EXPECT_EQ(touches.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches.touches()[0].position, (Vector2{10.0F, 20.0F}));
}

TEST(TouchLifecycle, ALiftedOrCancelledFingerTakesNoFurtherChanges) {
    TouchLifecycle touches;
    const int lifted = touches.Press({1.0F, 1.0F});
    const int cancelled = touches.Press({2.0F, 2.0F});
    touches.EndFrame();
    touches.Release(lifted, {3.0F, 3.0F});
    touches.Cancel(cancelled);
    // These three calls come after the touches are over: the move must not shift the lifted one,
    // the release must not turn Canceled into Ended, and CancelAll must not turn Ended into
    // Canceled.
    touches.Move(lifted, {9.0F, 9.0F});
    touches.Release(cancelled);
    touches.CancelAll();
    ASSERT_EQ(touches.touches().size(), 2U);
    EXPECT_EQ(touches.touches()[0].phase, TouchPhase::Ended); // Its release stands.
    EXPECT_EQ(touches.touches()[0].position, (Vector2{3.0F, 3.0F}));
    EXPECT_EQ(touches.touches()[1].phase, TouchPhase::Canceled);
    touches.EndFrame();
    EXPECT_TRUE(touches.touches().empty());
}

} // namespace
