/*
 * Checks when a press on a bead counts as a tap and what the tap does to the rod's value. The
 * tests drive a finger through the runner, frame by frame, then read the value of rod 0, the click
 * count and the beads' resting places. Cases share one abacus, so each loop resets it before the
 * next press.
 */
#include "AbacusFixture.h"

#include <gtest/gtest.h>

namespace {

using abacus_test::AbacusFixture;
using platform::Vector3;

class BeadTapTest : public AbacusFixture {
protected:
    BeadTapTest() { BuildAbacus(2); }

    /// Press on the bead's centre, hold `frames` frames while the finger goes `offset` away, lift.
    void Press(const platform::Component& bead, int frames = 0, Vector3 offset = {}) {
        // The position is read before the press, because the bead may move while it is held.
        const Vector3 at = bead.transform().position();
        const int finger = runner.PressWorld(at);
        // A frame passes after the press and another after the release, so each is handled before
        // the next action or check. The hold therefore lasts one frame more than `frames`.
        runner.Step();
        if (frames > 0) {
            runner.MoveWorld(finger, at + offset);
            runner.Step(frames);
        }
        runner.Release(finger);
        runner.Step();
    }
    void TapToMove(bool on) { soroban->SetTapToMove(on); }
};

/// Which bead of rod 0 a case taps: a one-bead by its index, or the five-bead.
constexpr int FIVE = -1;

TEST_F(BeadTapTest, ATapMovesTheBeadAsFarAsALongDragWouldAndClicksOnce) {
    struct Case {
        const char* what;
        int bead;
        int before;
        bool locked;
        bool clearing;
        // The rod's value after the tap with tap to move on. Tapping a resting one-bead of index j
        // gives j + 1 and a counted one gives j: index 2 from 0 gives 3, index 1 from 3 gives 1.
        // The five-bead adds or takes away 5 and leaves the ones alone, as in 2 to 7.
        int moved;
    };
    const Case cases[] = {
        {"a resting one-bead goes up with those between", 2, 0, false, false, 3},
        {"the farthest resting one-bead takes all four", 3, 1, false, false, 4},
        {"a counted one-bead goes down with those behind", 1, 3, false, false, 1},
        {"the one-bead at the beam takes every counted one", 0, 4, false, false, 0},
        {"a resting five-bead goes in", FIVE, 2, false, false, 7},
        {"a counted five-bead goes out", FIVE, 7, false, false, 2},
        {"a locked one-bead stays", 2, 0, true, false, 0},
        {"a locked five-bead stays", FIVE, 6, true, false, 6},
        {"a one-bead stays while the abacus clears", 2, 0, false, true, 5},
        {"a five-bead stays while the abacus clears", FIVE, 0, false, true, 5},
    };
    for (const bool on : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (on ? ", tap to move on" : ", tap to move off"));
            // The lock and the clearing of the previous case must not reach this one, so both the
            // abacus and its lock are put back before the digit is set.
            soroban->ResetSoroban();
            soroban->UnLockSoroban();
            TapToMove(on);
            SetDigit(0, c.before);
            if (c.locked) {
                Rod(0).LockSoroban(true);
            }
            if (c.clearing) {
                soroban->GohasanSoroban();
            }
            // The clearing first puts every five-bead down, then sweeps them up.
            const int start = Rod(0).GetValue();
            const int clicksBefore = Clicks();
            Press(c.bead == FIVE ? static_cast<const platform::Component&>(Five(0)) : One(0, c.bead));

            // The click belongs to grabbing the bead, not to moving it: a free bead clicks once
            // even with tap to move off, and a locked or clearing one is silent.
            const bool grabbed = !c.locked && !c.clearing;
            // With tap to move off a short press must leave the value as it was.
            EXPECT_EQ(Rod(0).GetValue(), on ? c.moved : start);
            EXPECT_EQ(Clicks() - clicksBefore, grabbed ? 1 : 0);
            // Whatever happened, each bead must end exactly at the end of its travel that matches
            // isAdded, with no finger still holding it.
            for (int j = 0; j < 4; ++j) {
                const sorobanDama1& bead = One(0, j);
                EXPECT_FLOAT_EQ(bead.localY(), bead.isAdded ? bead.MAX_LOCAL_Y : bead.MIN_LOCAL_Y) << j;
                EXPECT_FALSE(bead.isControled) << j;
            }
            EXPECT_FLOAT_EQ(Five(0).localY(),
                            Five(0).isAdded ? SorobanDama5::MIN_LOCAL_Y : SorobanDama5::MAX_LOCAL_Y);
        }
    }
}

TEST_F(BeadTapTest, APressHeldTooLongOrMovedABeadsHeightIsADrag) {
    struct Case {
        const char* what;
        // Frames are counted at 60 a second: 12 are a fifth of a second and 30 are half a second.
        int frames;
        Vector3 offset;
        bool moved;
    };
    const Case cases[] = {
        {"still for a fifth of a second", 12, {}, true},
        {"still for half a second", 30, {}, false},
        {"sideways, short of the height", 1, {BEAD_W * 0.4F, 0.0F, 0.0F}, true},
        {"sideways by the height", 1, {BEAD_H, 0.0F, 0.0F}, false},
        {"down and away from the beam by the height", 1, {0.0F, -BEAD_H, 0.0F}, false},
    };
    // Set once for all cases, so the rows that expect a move also need the setting to outlast
    // ResetSoroban.
    TapToMove(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool five : {false, true}) {
            soroban->ResetSoroban();
            const int clicksBefore = Clicks();
            if (five) {
                // Away from the beam is up for the five-bead.
                Press(Five(0), c.frames, {c.offset.x, -c.offset.y, 0.0F});
                EXPECT_EQ(Rod(0).GetValue(), c.moved ? 5 : 0) << "five-bead";
            } else {
                Press(One(0, 1), c.frames, c.offset);
                // The bead of index 1 takes bead 0 along, so a tap gives 2.
                EXPECT_EQ(Rod(0).GetValue(), c.moved ? 2 : 0) << "one-bead";
            }
            // Tap or drag, the bead was grabbed once, so there is one click either way.
            EXPECT_EQ(Clicks() - clicksBefore, 1);
        }
    }
}

TEST_F(BeadTapTest, AFingerThatSlidesOntoABeadAndLiftsAtOnceIsNoTap) {
    TapToMove(true);
    // Found by position, so the test does not depend on which way the indices run. No other
    // one-bead of the rod lies below it for the finger to meet first.
    int lowest = 0;
    for (int j = 1; j < 4; ++j) {
        if (One(0, j).transform().position().y < One(0, lowest).transform().position().y) {
            lowest = j;
        }
    }
    struct Case {
        const char* what;
        const platform::Component& bead;
        Vector3 from;
    };
    const Vector3 five = Five(0).transform().position();
    const Vector3 one = One(0, lowest).transform().position();
    const Case cases[] = {
        {"onto the five-bead from above it", Five(0), five + Vector3{0.0F, BEAD_H * 1.5F, 0.0F}},
        {"onto the lowest one-bead from below it", One(0, lowest), one - Vector3{0.0F, BEAD_H * 1.5F, 0.0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        soroban->ResetSoroban();
        // The press starts 1.5 bead heights from the bead's centre, clear of the bead, and only
        // the move brings the finger onto it. The quick lift would be a tap had the press begun
        // there.
        const int finger = runner.PressWorld(c.from);
        runner.Step();
        runner.MoveWorld(finger, c.bead.transform().position());
        runner.Step();
        runner.Release(finger);
        runner.Step();
        EXPECT_EQ(Rod(0).GetValue(), 0);
    }
}

TEST_F(BeadTapTest, ALongDragWithTapToMoveOnCountsAsBefore) {
    TapToMove(true);
    // The bead of index 3 is the farthest from the beam, so a tap taken by mistake would show as
    // 4.
    const Vector3 at = One(0, 3).transform().position();
    const int finger = runner.PressWorld(at);
    runner.Step();
    runner.MoveWorld(finger, at + Vector3{0.0F, 2.0F, 0.0F});
    runner.Step(30);
    EXPECT_EQ(Rod(0).GetValue(), 0); // Held past the bound: a drag, which moved 2 units only.
    runner.Release(finger);
    runner.Step();
    EXPECT_EQ(Rod(0).GetValue(), 0);
    // The short drag must also leave no bead part of the way: all four are back at their resting
    // end.
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(One(0, j).localY(), One(0, j).MIN_LOCAL_Y) << j;
    }
}

} // namespace
