/*
 * Drags beads with simulated fingers and checks where they go, what the rod then counts and how
 * often the click sounds. The helpers press, move and release a finger through the runner, and
 * each steps one frame so that the beads react before the next check. Positions are in world
 * units, and on an unscaled abacus these equal the beads' local units. The later tests disturb a
 * drag in progress: by a lock, by touches that vanish, or by a touch list that shifts when a
 * finger lifts.
 */
#include "AbacusFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using abacus_test::AbacusFixture;
using platform::Vector3;

// Two rods: rod 0 at x 300, which is the ones place, and rod 1 at x 200.
class BeadDragTest : public AbacusFixture {
protected:
    BeadDragTest() { BuildAbacus(2); }

    static Vector3 At(const platform::Component& bead) { return bead.transform().position(); }

    /// A finger pressed on the bead's centre, in the frame it goes down.
    int Grab(const platform::Component& bead) {
        const int finger = runner.PressWorld(At(bead));
        runner.Step();
        return finger;
    }
    /// Moves a finger by `dy` world units from where it went down on `from`.
    void MoveBy(int finger, Vector3 from, float dy) {
        // The target is measured from the starting point, not from the finger's last place: a move
        // by 10 and then by 14 ends at 14, not at 24.
        runner.MoveWorld(finger, {from.x, from.y + dy, 0.0F});
        runner.Step();
    }
    void Lift(int finger) {
        runner.Release(finger);
        runner.Step();
    }
    /// Press on the bead, move the finger by `dy`, lift it.
    void Drag(const platform::Component& bead, float dy) {
        // Taken before the grab, because the bead moves with the finger while MoveBy needs a fixed
        // origin.
        const Vector3 start = At(bead);
        const int finger = Grab(bead);
        MoveBy(finger, start, dy);
        Lift(finger);
    }
};

// Bead 2 pushes beads 0 and 1 ahead of it, so a counted push gives 3, while bead 3 stays at rest.
// The limit is inclusive: 3 units fall back to 0, and exactly 4 count.
TEST_F(BeadDragTest, AOneBeadPushedTowardTheBeamCarriesTheRestingBeadsBetweenAndCountsFromFourUnits) {
    struct Case {
        float dy;
        int value;
    };
    for (const Case c : {Case{3.0F, 0}, Case{4.0F, 3}}) {
        SCOPED_TRACE(c.dy);
        // Puts the beads back at rest, so that the second case does not start from the first one's
        // result.
        Rod(0).Reset();
        const Vector3 start = At(One(0, 2));
        const int finger = Grab(One(0, 2));
        MoveBy(finger, start, c.dy);
        for (int j = 0; j < 3; ++j) {
            EXPECT_FLOAT_EQ(One(0, j).localY(), One(0, j).MIN_LOCAL_Y + c.dy) << j;
        }
        EXPECT_FLOAT_EQ(One(0, 3).localY(), One(0, 3).MIN_LOCAL_Y);
        EXPECT_EQ(Rod(0).GetValue(), 0); // Nothing counts while the finger is down.
        Lift(finger);
        EXPECT_EQ(Rod(0).GetValue(), c.value);
        for (int j = 0; j < 4; ++j) {
            const sorobanDama1& bead = One(0, j);
            // After the lift a bead stands at one of its two ends, with no place in between.
            EXPECT_FLOAT_EQ(bead.localY(), bead.isAdded ? bead.MAX_LOCAL_Y : bead.MIN_LOCAL_Y) << j;
            EXPECT_FALSE(bead.isControled) << j;
        }
    }
}

TEST_F(BeadDragTest, AOneBeadPulledAwayCarriesTheCountedBeadsBehindIt) {
    struct Case {
        float dy;
        int value;
    };
    // The digit 3 has beads 0, 1 and 2 counted. Pulling bead 1 takes bead 2 along: after 3 units
    // all three still count, after 10 only bead 0 is left.
    for (const Case c : {Case{-3.0F, 3}, Case{-10.0F, 1}}) {
        SCOPED_TRACE(c.dy);
        SetDigit(0, 3);
        const Vector3 start = At(One(0, 1));
        const int finger = Grab(One(0, 1));
        MoveBy(finger, start, c.dy);
        EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MAX_LOCAL_Y);
        EXPECT_FLOAT_EQ(One(0, 1).localY(), One(0, 1).MAX_LOCAL_Y + c.dy);
        EXPECT_FLOAT_EQ(One(0, 2).localY(), One(0, 2).MAX_LOCAL_Y + c.dy);
        EXPECT_FLOAT_EQ(One(0, 3).localY(), One(0, 3).MIN_LOCAL_Y);
        Lift(finger);
        EXPECT_EQ(Rod(0).GetValue(), c.value);
    }
}

TEST_F(BeadDragTest, BeadsNeverLeaveTheirLimits) {
    const Vector3 start = At(One(0, 0));
    const int finger = Grab(One(0, 0));
    MoveBy(finger, start, 500.0F);
    EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MAX_LOCAL_Y);
    // The finger is now far below its starting point, and the bead stops at its lower end, where
    // it began.
    MoveBy(finger, start, -1000.0F);
    EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MIN_LOCAL_Y);
    Lift(finger);

    const Vector3 fiveStart = At(Five(0));
    const int other = Grab(Five(0));
    // The five-bead's directions are reversed: it rests at its upper limit and counts at the lower
    // one.
    MoveBy(other, fiveStart, -500.0F);
    EXPECT_FLOAT_EQ(Five(0).localY(), SorobanDama5::MIN_LOCAL_Y);
    MoveBy(other, fiveStart, 500.0F);
    EXPECT_FLOAT_EQ(Five(0).localY(), SorobanDama5::MAX_LOCAL_Y);
    Lift(other);
    // Both beads were let go at their resting ends, so neither adds to the digit.
    EXPECT_EQ(Rod(0).GetValue(), 0);
}

TEST_F(BeadDragTest, AFingerAtNoNumberMovesNoBeadAndTheDragGoesOnFromTheLastGoodPoint) {
    constexpr float NAN_Y = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF_Y = std::numeric_limits<float>::infinity();
    for (const float bad : {NAN_Y, INF_Y, -INF_Y}) {
        for (const bool five : {false, true}) {
            SCOPED_TRACE(testing::Message() << bad << (five ? " five-bead" : " one-bead"));
            Rod(0).Reset();
            const platform::Component& bead =
                five ? static_cast<const platform::Component&>(Five(0)) : One(0, 1);
            // Toward the beam: down for the five-bead, up for a one-bead.
            const float toward = five ? -1.0F : 1.0F;
            const float rest = five ? SorobanDama5::MAX_LOCAL_Y : One(0, 1).MIN_LOCAL_Y;
            const Vector3 start = At(bead);
            const int finger = Grab(bead);
            MoveBy(finger, start, 5.0F * toward);
            // The front ends' touch lifecycle drops such a point; a frame that carries one anyway
            // goes to the scene directly.
            const std::vector<platform::Touch> badFrame{
                {finger, {runner.WorldToScreen(start).x, bad}, platform::TouchPhase::Moved}};
            scene.input().SetTouches(badFrame);
            scene.Step(headless::HeadlessRunner::FRAME_TIME);
            // The bad point leaves the bead at the 5 units reached by the last good one.
            EXPECT_FLOAT_EQ(bead.transform().localPosition().y, rest + 5.0F * toward);
            // Back on the bead, the finger grabs a one-bead anew and it goes on from there; the
            // five-bead, still pushed, goes on from the last good point.
            MoveBy(finger, start, 10.0F * toward);
            MoveBy(finger, start, 14.0F * toward);
            // The one-bead stood at 5 when it was grabbed anew with the finger at 10, so the move
            // to 14 adds 4 and makes 9. The five-bead covers the full 14.
            EXPECT_FLOAT_EQ(bead.transform().localPosition().y, rest + (five ? 14.0F : 9.0F) * toward);
            Lift(finger);
            // Bead 1 took bead 0 along, which makes 2.
            EXPECT_EQ(Rod(0).GetValue(), five ? 5 : 2);
        }
    }
}

TEST_F(BeadDragTest, TheFiveBeadMustMoveMoreThanFourUnits) {
    struct Case {
        bool counted;
        float dy;
        bool counts;
    };
    // The limit is exclusive here, in both directions: exactly 4 units leave the bead in its old
    // state, 4.5 change it. A one-bead already counts at exactly 4.
    for (const Case c : {Case{false, -4.0F, false}, Case{false, -4.5F, true}, Case{true, 4.0F, true},
                         Case{true, 4.5F, false}}) {
        SCOPED_TRACE(testing::Message() << c.counted << " " << c.dy);
        Rod(0).SetValue(c.counted ? 5 : 0);
        Drag(Five(0), c.dy);
        EXPECT_EQ(Five(0).isAdded, c.counts);
        EXPECT_FLOAT_EQ(Five(0).localY(), c.counts ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y);
        EXPECT_FALSE(Five(0).isPushed());
    }
}

TEST_F(BeadDragTest, ATapClicksOnceAndChangesNothing) {
    SetDigit(0, 6);
    // With 6 on the rod, bead 0 and the five-bead are counted and bead 1 is at rest, so the two
    // taps cover a bead in either state.
    Drag(One(0, 1), 0.0F);
    EXPECT_EQ(Clicks(), 1);
    Drag(Five(0), 0.0F);
    // The total so far, one for each tap.
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(Rod(0).GetValue(), 6);
}

TEST_F(BeadDragTest, TwoFingersDragBeadsOnTwoRodsEachFollowingItsOwn) {
    const Vector3 a = At(One(0, 0));
    const Vector3 b = At(One(1, 0));
    const Vector3 c = At(Five(1));
    const int fa = runner.PressWorld(a);
    const int fb = runner.PressWorld(b);
    runner.Step();
    // The third finger goes down a frame later, while the other two already hold their beads.
    const int fc = runner.PressWorld(c);
    runner.Step();
    runner.MoveWorld(fa, {a.x, a.y + 10.0F, 0.0F}); // Counts.
    runner.MoveWorld(fb, {b.x, b.y + 2.0F, 0.0F});  // Too short.
    runner.MoveWorld(fc, {c.x, c.y - 20.0F, 0.0F}); // Counts.
    runner.Step();
    EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MIN_LOCAL_Y + 10.0F);
    EXPECT_FLOAT_EQ(One(1, 0).localY(), One(1, 0).MIN_LOCAL_Y + 2.0F);
    runner.Release(fa);
    runner.Release(fb);
    runner.Release(fc);
    runner.Step();
    EXPECT_EQ(Rod(0).GetValue(), 1);
    // The one-bead on this rod moved 2 units and falls back; the five-bead moved 20 and counts.
    EXPECT_EQ(Rod(1).GetValue(), 5);
    // One click for each finger lifted, the drag that was too short included.
    EXPECT_EQ(Clicks(), 3);
}

TEST_F(BeadDragTest, LockedBeadsCannotBeGrabbed) {
    Rod(0).LockSoroban(true);
    // Both drags are long enough to count on an unlocked rod, so a digit of 0 shows that the lock
    // held.
    Drag(One(0, 0), 20.0F);
    Drag(Five(0), -20.0F);
    EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MIN_LOCAL_Y);
    EXPECT_FLOAT_EQ(Five(0).localY(), SorobanDama5::MAX_LOCAL_Y);
    EXPECT_EQ(Rod(0).GetValue(), 0);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(BeadDragTest, LockingDuringADragDropsAOneBeadWhereItIsButNotAFiveBead) {
    const Vector3 one = At(One(0, 1));
    const Vector3 five = At(Five(0));
    const int f1 = Grab(One(0, 1));
    const int f5 = Grab(Five(0));
    MoveBy(f1, one, 10.0F);
    Rod(0).LockSoroban(true);
    // The first frame after the lock: the one-bead is dropped in it, while the five-bead still
    // follows its finger.
    MoveBy(f5, five, -20.0F);
    EXPECT_FALSE(One(0, 1).isSelected());
    EXPECT_TRUE(Five(0).isPushed());
    EXPECT_FLOAT_EQ(One(0, 1).localY(), One(0, 1).MIN_LOCAL_Y + 10.0F); // Left where it was, no snap.
    // Bead 0 was carried along by bead 1, and its mark outlives a drag that ended without a
    // release.
    EXPECT_TRUE(One(0, 0).isControled);
    Lift(f5);
    Lift(f1);
    EXPECT_EQ(Clicks(), 1); // The five-bead's release only.
    // The one-bead was 10 units along, past the counting distance, yet adds nothing because it was
    // dropped and not released.
    EXPECT_EQ(Rod(0).GetValue(), 5);
    Rod(0).Reset(); // Clears the controlled marks.
    EXPECT_FALSE(One(0, 0).isControled);
}

TEST_F(BeadDragTest, NoBeadCanBeGrabbedWhileTheAbacusClears) {
    soroban->GohasanSoroban();
    Drag(One(0, 0), 20.0F);
    // Upward is away from the beam, the way that would take a counted five-bead off.
    Drag(Five(1), 20.0F);
    EXPECT_FALSE(One(0, 0).isAdded);
    EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MIN_LOCAL_Y);
    EXPECT_TRUE(Five(1).isAdded); // Still shown against the beam by the clearing.
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(BeadDragTest, TouchesThatVanishReleaseSilently) {
    const Vector3 one = At(One(0, 0));
    const Vector3 five = At(Five(1));
    const int f1 = Grab(One(0, 0));
    const int f5 = Grab(Five(1));
    MoveBy(f1, one, 10.0F);
    MoveBy(f5, five, -10.0F);
    // The fingers disappear without being lifted through Release.
    runner.DropAllTouches();
    runner.Step();
    EXPECT_FALSE(One(0, 0).isSelected());
    EXPECT_FALSE(Five(1).isPushed());
    // The beads are still settled by the distance they had moved: 10 units are enough for both,
    // only the click is left out.
    EXPECT_EQ(Rod(0).GetValue(), 1);
    EXPECT_EQ(Rod(1).GetValue(), 5);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(BeadDragTest, AFiveBeadWhoseTouchIndexIsGoneIsReleasedSilently) {
    const Vector3 five = At(Five(1));
    const int f1 = Grab(One(0, 0)); // Touch index 0.
    const int f5 = Grab(Five(1));   // Touch index 1.
    MoveBy(f5, five, -10.0F);
    Lift(f1); // One-bead released (one click); the five-bead's finger is now index 0.
    runner.Step();
    EXPECT_FALSE(Five(1).isPushed());
    // It had moved 10 units before its finger was lost, so it counts.
    EXPECT_TRUE(Five(1).isAdded);
    EXPECT_EQ(Clicks(), 1);
    runner.Release(f5);
    runner.Step();
}

// When an earlier finger lifts, the touches behind it move down the list: the one-bead keeps its
// finger by looking for the touch nearest to where it was, the five-bead takes whatever touch now
// stands at the index it recorded at the grab.
TEST_F(BeadDragTest, TheOneBeadFollowsTheNearestTouchAndTheFiveBeadItsRecordedIndex) {
    // Well to the left of both rods, so a finger pressed here holds no bead.
    const Vector3 empty{-300.0F, 400.0F, 0.0F};
    const Vector3 one = At(One(0, 0));
    const Vector3 five = At(Five(1));
    const int f0 = runner.PressWorld(empty);
    const int f1 = runner.PressWorld(one);
    const int f2 = runner.PressWorld(five);
    const int f3 = runner.PressWorld({empty.x, empty.y - 100.0F, 0.0F});
    runner.Step();
    ASSERT_TRUE(One(0, 0).isSelected());
    ASSERT_TRUE(Five(1).isPushed());
    // The remaining fingers move down one place: the one-bead's from index 1 to 0, the five-bead's
    // from 2 to 1, and the idle one from 3 to 2, the index the five-bead recorded.
    Lift(f0);
    runner.Step();
    runner.MoveWorld(f1, {one.x, one.y + 10.0F, 0.0F});
    runner.MoveWorld(f3, {empty.x, empty.y - 120.0F, 0.0F});
    runner.Step();
    EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MIN_LOCAL_Y + 10.0F);
    // The five-bead's own finger stands still; the 20 units are those of the idle finger, from 100
    // to 120 below the empty spot. The bead takes over its movement, not its position.
    EXPECT_FLOAT_EQ(Five(1).localY(), SorobanDama5::MAX_LOCAL_Y - 20.0F);
    runner.Release(f1);
    runner.Release(f2);
    runner.Release(f3);
    runner.Step();
}

TEST_F(BeadDragTest, ABeadStaysUnderTheFingerOnAScaledAbacus) {
    root->transform().SetLocalScale({2.0F, 2.0F, 1.0F});
    const Vector3 start = At(One(0, 0));
    const int finger = Grab(One(0, 0));
    // At scale 2 the 16 world units are 8 local ones, which is past the counting distance of 4.
    MoveBy(finger, start, 16.0F);
    EXPECT_FLOAT_EQ(One(0, 0).localY(), One(0, 0).MIN_LOCAL_Y + 8.0F);
    EXPECT_FLOAT_EQ(At(One(0, 0)).y, start.y + 16.0F);
    Lift(finger);
    EXPECT_EQ(Rod(0).GetValue(), 1);
}

} // namespace
