/*
 * Checks a single abacus rod: which beads a sum moves, when the new digit counts, and when the
 * beads click. AddValue and SubValue only set the beads going. The frames stepped afterwards bring
 * them to their places, and until then the rod reports itself busy and keeps its old digit. The
 * second fixture builds rods lacking some of their beads and runs the same operations on them.
 */
#include "AbacusFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using abacus_test::AbacusFixture;

// Two rods are built, but the tests act on rod 0 alone, so a carry or borrow is only reported and
// never passed on.
class SorobanPartsTest : public AbacusFixture {
protected:
    SorobanPartsTest() { BuildAbacus(2); }

    /// The beads moving on rod 0: one-bead indexes, then 5 for the five-bead.
    std::vector<int> MovingBeads() const {
        std::vector<int> moving;
        for (int j = 0; j < 4; ++j) {
            if (One(0, j).isForceProc) {
                moving.push_back(j);
            }
        }
        // Added last, so the lists stay in ascending order, and 5 cannot be confused with a
        // one-bead index, which ends at 3.
        if (Five(0).isForceProc) {
            moving.push_back(5);
        }
        return moving;
    }
};

TEST_F(SorobanPartsTest, OneDigitSumsMoveOnlyTheBeadsThatChange) {
    struct Case {
        int start;
        bool add;
        int digit;
        // Asked before every move, also before additions: true when the digit is larger than the
        // one shown, as with 4 on a rod showing 3.
        bool borrowNeeded;
        bool carry;
        int end;
        std::vector<int> moving;
    };
    // The beads listed are those that differ between the start and end digits. For 1 - 3 the rod
    // ends at 8: the one-beads go from one to three, which moves 1 and 2, and the five-bead comes
    // in.
    const std::vector<Case> cases = {
        {7, true, 5, false, true, 2, {5}},
        {3, true, 4, true, false, 7, {2, 5}},
        {1, false, 3, true, false, 8, {1, 2, 5}},
        {0, false, 1, true, false, 9, {0, 1, 2, 3, 5}},
        {9, true, 1, false, true, 0, {0, 1, 2, 3, 5}},
        {6, true, 0, false, false, 6, {}},
        {6, false, 0, false, false, 6, {}},
        {8, false, 6, false, false, 2, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.add ? " + " : " - ") << c.digit);
        SetDigit(0, c.start);
        ASSERT_EQ(Rod(0).GetValue(), c.start);
        EXPECT_EQ(Rod(0).CheckSubCarry(c.digit), c.borrowNeeded);
        if (c.add) {
            EXPECT_EQ(Rod(0).AddValue(c.digit, 0.1F), c.carry);
        } else {
            Rod(0).SubValue(c.digit, 0.1F);
        }
        EXPECT_EQ(MovingBeads(), c.moving);
        EXPECT_EQ(Rod(0).GetAutoProcState(), !c.moving.empty());
        // Seven frames are about 0.117 s, enough to finish a move of 0.1 s.
        runner.Step(7);
        EXPECT_FALSE(Rod(0).GetAutoProcState());
        EXPECT_EQ(Rod(0).GetValue(), c.end);
    }
}

TEST_F(SorobanPartsTest, AMoveKeepsTheOldDigitUntilTheBeadsArriveAndEachArrivingBeadClicksOnce) {
    SetDigit(0, 3);
    Rod(0).AddValue(4, 0.1F); // Five-bead down, one-bead 2 away: 7.
    runner.Step(5);           // 0.083 s of 0.1 s.
    EXPECT_EQ(Rod(0).GetValue(), 3);
    EXPECT_TRUE(Rod(0).GetAutoProcState());
    EXPECT_GT(Five(0).localY(), SorobanDama5::MIN_LOCAL_Y);
    EXPECT_LT(Five(0).localY(), SorobanDama5::MAX_LOCAL_Y);
    EXPECT_EQ(Clicks(), 0);
    // The sixth frame completes the 0.1 s. The digit changes, the rod is free again and both beads
    // click in this one frame.
    runner.Step();
    EXPECT_EQ(Rod(0).GetValue(), 7);
    EXPECT_FALSE(Rod(0).GetAutoProcState());
    EXPECT_EQ(Clicks(), 2);
    // The five-bead counts at its lowest place, while a one-bead rests at its lowest, so both
    // beads end at their minimum although one was added and the other removed.
    EXPECT_FLOAT_EQ(Five(0).localY(), SorobanDama5::MIN_LOCAL_Y);
    EXPECT_FLOAT_EQ(One(0, 2).localY(), One(0, 2).MIN_LOCAL_Y);
    runner.Step(10);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(SorobanPartsTest, AMoveOfNoTimeArrivesAtTheFirstStep) {
    Rod(0).AddValue(6, 0.0F);
    // Even with no duration the call itself moves nothing: the digit changes in the next frame.
    EXPECT_EQ(Rod(0).GetValue(), 0);
    runner.Step();
    EXPECT_EQ(Rod(0).GetValue(), 6);
    EXPECT_FALSE(Rod(0).GetAutoProcState());
}

TEST_F(SorobanPartsTest, SetValuePutsOnlyTheFiveBeadAtOnceAndSilently) {
    Rod(0).SetValue(5);
    EXPECT_EQ(Rod(0).GetValue(), 5);
    EXPECT_FLOAT_EQ(Five(0).localY(), SorobanDama5::MIN_LOCAL_Y);
    SetDigit(0, 7);
    // Only the five-bead responds. It leaves the 7, and the two one-beads stay where they are, so
    // the rod shows 2 and not 3.
    Rod(0).SetValue(3);
    EXPECT_EQ(Rod(0).GetValue(), 2);
    EXPECT_FALSE(Rod(0).GetAutoProcState());
    EXPECT_TRUE(services.audio.played.empty());
}

TEST_F(SorobanPartsTest, ResetPutsEveryBeadToRestAndAMoveUnderWayEndsThereToo) {
    SetDigit(0, 8);
    Rod(0).Reset();
    EXPECT_EQ(Rod(0).GetValue(), 0);
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(One(0, j).localY(), One(0, j).MIN_LOCAL_Y);
    }
    EXPECT_FLOAT_EQ(Five(0).localY(), SorobanDama5::MAX_LOCAL_Y);

    // The move goes on (the rod stays busy) but, its direction reset, ends at rest.
    Rod(0).AddValue(5, 0.1F);
    // Two frames are about 0.033 s, so the reset catches the five-bead on its way.
    runner.Step(2);
    Rod(0).Reset();
    EXPECT_TRUE(Rod(0).GetAutoProcState());
    runner.Step(7);
    EXPECT_FALSE(Rod(0).GetAutoProcState());
    EXPECT_EQ(Rod(0).GetValue(), 0);
    EXPECT_FLOAT_EQ(Five(0).localY(), SorobanDama5::MAX_LOCAL_Y);
}

TEST_F(SorobanPartsTest, SilencedBeadsArriveWithoutAClick) {
    Rod(0).SetSE(false);
    // Going from 0 to 9 moves all five beads, so a single bead left unsilenced would be heard.
    Rod(0).AddValue(9, 0.0F);
    runner.Step();
    EXPECT_EQ(Rod(0).GetValue(), 9);
    EXPECT_EQ(Clicks(), 0);
}

// A rod the scene built short of beads: the missing ones count as resting and every operation
// passes over them, so the rod shows what its beads can.
class SorobanPartsWithMissingBeadsTest : public testing_support::SceneFixture {
protected:
    // One-beads fill the slots from index 0 upwards, and the slots of missing beads are left as
    // they were.
    SorobanParts& MakeRod(int oneBeads, bool five) {
        auto& rodObject = scene.CreateObject("rod" + std::to_string(rods++));
        auto& rod = rodObject.AddComponent<SorobanParts>();
        for (int j = 0; j < oneBeads; ++j) {
            auto& bead = scene.CreateObject("one", &rodObject);
            auto& script = bead.AddComponent<sorobanDama1>();
            script.MIN_LOCAL_Y = 10.0F * static_cast<float>(j);
            script.MAX_LOCAL_Y = script.MIN_LOCAL_Y + 30.0F;
            script.MY_INDEX = j;
            rod.IchienDama[static_cast<std::size_t>(j)] = &bead;
        }
        if (five) {
            auto& bead = scene.CreateObject("five", &rodObject);
            bead.AddComponent<SorobanDama5>();
            rod.GoenDama = &bead;
        }
        return rod;
    }

    int rods = 0;
};

TEST_F(SorobanPartsWithMissingBeadsTest, EveryOperationPassesOverTheMissingBeads) {
    struct Case {
        int oneBeads;
        bool five;
        // Adding 7 asks for the five-bead and two one-beads. Without the five-bead the rod shows
        // 2, and with the five-bead alone it shows 5.
        int afterAddingSeven; ///< From 0.
        // Taking 1 from 5 asks for 4, so the five-bead leaves, and with no one-beads to replace it
        // the rod shows 0.
        int afterTakingOne;   ///< From there.
    };
    const Case cases[] = {{0, false, 0, 0}, {2, false, 2, 1}, {4, false, 2, 1}, {0, true, 5, 0}, {2, true, 7, 6}};
    std::vector<SorobanParts*> built;
    for (const Case& c : cases) {
        built.push_back(&MakeRod(c.oneBeads, c.five));
    }
    // All rods are built before the scene starts, so they start together with their beads in
    // place.
    scene.Start();
    for (std::size_t i = 0; i < built.size(); ++i) {
        const Case& c = cases[i];
        SorobanParts& rod = *built[i];
        SCOPED_TRACE(testing::Message() << c.oneBeads << " one-beads" << (c.five ? " and the five-bead" : ""));
        rod.LockSoroban(true);
        rod.SetSE(false);
        rod.SetValue(5);
        rod.Reset();
        EXPECT_EQ(rod.GetValue(), 0);
        EXPECT_FALSE(rod.AddValue(7, 0.0F));
        runner.Step();
        EXPECT_FALSE(rod.GetAutoProcState());
        EXPECT_EQ(rod.GetValue(), c.afterAddingSeven);
        // Taking 1 needs a borrow only from a rod that shows 0, here the one without beads.
        EXPECT_EQ(rod.CheckSubCarry(1), c.afterAddingSeven == 0);
        rod.SubValue(1, 0.0F);
        runner.Step();
        EXPECT_EQ(rod.GetValue(), c.afterTakingOne);
    }
}

} // namespace
