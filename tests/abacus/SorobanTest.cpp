/*
 * Checks the abacus's arithmetic, locks and clearing by starting an operation, stepping frames
 * until it ends and reading the rods. AddValue, SubValue and GohasanSoroban only begin their work;
 * the beads move in later frames, so operations can overlap and beads can be changed by hand
 * halfway. GetExactValue gives the full number shown, while GetValue clamps it to the int range
 * and reads 0 during a clearing. The small abacuses have a chosen rod count and ones place;
 * FullAbacusTest uses the app's own abacus, whose numbers exceed 32 bits.
 */
#include "AbacusFixture.h"
#include "abacus/ResetSorobanButton.h"
#include "app/AbacusScene.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using abacus_test::AbacusFixture;
// Seconds handed to AddValue and SubValue. At about three frames it keeps an operation running
// long enough for a test to step in before it ends.
constexpr float MOVE = 0.05F;

class SorobanTest : public AbacusFixture {};

TEST_F(SorobanTest, ValueCountsFromTheOnesPlaceUp) {
    BuildAbacus(5, 2);
    EXPECT_EQ(soroban->DigitNum, 5);
    EXPECT_EQ(soroban->onesPlaceIndex, 2);
    // Rods 2, 3 and 4 count, which gives three digits and so a maximum of 999.
    EXPECT_EQ(soroban->MaxVal, 999U);
    SetDigit(0, 7); // Below the ones place: not part of the value.
    SetDigit(2, 4);
    SetDigit(4, 9);
    // 4 on the ones place, 0 on rod 3 and 9 on rod 4 make 4 + 0 + 900.
    EXPECT_EQ(soroban->GetValue(), 904);
}

TEST_F(SorobanTest, AdditionsThatWouldReachMaxValAreIgnored) {
    BuildAbacus(3);
    ASSERT_EQ(soroban->MaxVal, 999U);
    // The sum has to stay below MaxVal: 0 + 999 and 990 + 9 both give 999 and start nothing, while
    // 990 + 8 gives 998 and runs.
    soroban->AddValue(999, MOVE);
    EXPECT_FALSE(soroban->isAutoAddProc);
    SetNumber(990);
    soroban->AddValue(9, MOVE);
    EXPECT_FALSE(soroban->isAutoAddProc);
    soroban->AddValue(8, MOVE);
    EXPECT_TRUE(soroban->isAutoAddProc);
    RunArithmetic();
    EXPECT_EQ(soroban->GetValue(), 998);
}

TEST_F(SorobanTest, CarriesRunUpOneRodAtATime) {
    BuildAbacus(4);
    SetNumber(95);
    soroban->AddValue(7, MOVE);
    // The list holds the rods in the order they were worked. Rod 0 goes 5 + 7 = 12, leaves 2 and
    // carries 1; rod 1 goes 9 + 1 = 10, leaves 0 and carries 1; rod 2 takes the last 1.
    EXPECT_EQ(RunArithmetic(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(soroban->GetValue(), 102);
    EXPECT_FALSE(soroban->isAutoAddProc);
}

TEST_F(SorobanTest, BorrowsComeFromTheNearestRodThatCanLendAndTurnZerosIntoNines) {
    BuildAbacus(4);
    SetNumber(1000);
    soroban->SubValue(1, MOVE);
    // Rod 0 cannot give 1, and the nearest rod above it that is not zero is rod 3. Rod 3 drops to
    // 0, rods 2 and 1 become 9 on the way down, and rod 0 ends at 10 - 1 = 9.
    EXPECT_EQ(RunArithmetic(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(soroban->GetValue(), 999);
    EXPECT_FALSE(soroban->isAutoSubProc);
}

TEST_F(SorobanTest, ArithmeticReachesTheExpectedValues) {
    struct Case {
        unsigned long long start;
        int val;
        bool subtract;
        int expected;
    };
    // A negative addition works as a subtraction (100 and -25 give 75). A subtraction larger than
    // the value shown is ignored, so 5 - 6 leaves 5. The later rows carry or borrow across several
    // rods.
    const std::vector<Case> cases = {
        {100, -25, false, 75},
        {0, 1, true, 0},
        {5, 6, true, 5},
        {0, 0, false, 0},
        {38, 0, true, 38},
        {9, 1, false, 10},
        {99999, 1, false, 9999 * 10 + 10},
        {40302, 39999, true, 303},
        {1234, 8766, false, 10000},
    };
    BuildAbacus(6);
    // One abacus serves all cases, so a carry or borrow left over from one case would spoil the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.subtract ? " - " : " + ") << c.val);
        SetNumber(c.start);
        if (c.subtract) {
            soroban->SubValue(c.val, 0.0F);
        } else {
            soroban->AddValue(c.val, 0.0F);
        }
        RunArithmetic();
        EXPECT_FALSE(soroban->isAutoAddProc || soroban->isAutoSubProc);
        EXPECT_EQ(soroban->GetValue(), c.expected);
    }
}

// Both operations are requested before any frame runs. The subtraction is accepted at once but
// acts after the addition: 10 + 5 = 15, then 15 - 3 = 12.
TEST_F(SorobanTest, ASubtractionWaitsForARunningAddition) {
    BuildAbacus(3);
    SetNumber(10);
    soroban->AddValue(5, MOVE);
    soroban->SubValue(3, MOVE); // Bounds read the value before the addition: 10 - 3.
    RunArithmetic();
    EXPECT_EQ(soroban->GetValue(), 12);
}

TEST_F(SorobanTest, LockingFreesRodsFromTheOnesPlaceUp) {
    BuildAbacus(6, 2);
    // The argument is the number of rods left free, counted from the ones place. With the ones
    // place at rod 2, rods 2, 3 and 4 are free and rods 0, 1 and 5 are locked.
    soroban->LockSoroban(3);
    const std::vector<bool> expected = {true, true, false, false, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(One(i, 0).isLocked, expected[static_cast<std::size_t>(i)]) << "rod " << i;
        EXPECT_EQ(Five(i).isLocked, expected[static_cast<std::size_t>(i)]) << "rod " << i;
        EXPECT_EQ(soroban->isLockedDigit(i), expected[static_cast<std::size_t>(i)]) << "rod " << i;
    }
    soroban->LockSoroban(10); // More than there are: every rod from the ones place up.
    EXPECT_TRUE(One(1, 3).isLocked);
    EXPECT_FALSE(One(5, 3).isLocked);
    soroban->LockSoroban(0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(One(i, 2).isLocked && Five(i).isLocked) << "rod " << i;
    }
    // Unlocking also frees the rods below the ones place, which LockSoroban(10) had left locked.
    soroban->UnLockSoroban();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(One(i, 1).isLocked || Five(i).isLocked || soroban->isLockedDigit(i)) << "rod " << i;
    }
}

TEST_F(SorobanTest, ResetSorobanClearsAtOnceWithoutMotionOrSound) {
    BuildAbacus(3);
    SetNumber(987);
    soroban->ResetSoroban();
    // No frame is stepped after the reset, so the rods themselves must already read zero.
    EXPECT_EQ(soroban->GetValue(), 0);
    EXPECT_FALSE(AnyRodBusy());
    EXPECT_TRUE(services.audio.played.empty());
}

class SorobanClearingTest : public AbacusFixture {
protected:
    SorobanClearingTest() { BuildAbacus(5); }

    /// Steps until the clearing ends; the number of frames it took.
    int RunClearing() {
        int frames = 0;
        // The limit of 600 frames, about 10 s, keeps a clearing that never ends from hanging the
        // test.
        while (soroban->isGohasanPlaying() && frames < 600) {
            runner.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(SorobanClearingTest, ShowsFivesThenSweepsThemUpFromTheTopWithOneSoundAndNoClicks) {
    SetNumber(31415);
    soroban->GohasanSoroban();
    EXPECT_TRUE(soroban->isGohasanPlaying());
    EXPECT_EQ(soroban->GetValue(), 0);
    // Every rod shows a 5 whatever stood there before, and only GetExactValue reveals it.
    EXPECT_EQ(soroban->GetExactValue(), 55555U);

    std::vector<int> swept;
    int frames = 0;
    while (soroban->isGohasanPlaying() && frames < 600) {
        runner.Step();
        ++frames;
        EXPECT_EQ(soroban->GetValue(), 0);
        for (int i = 0; i < 5; ++i) {
            // A rod can stay in this state for several frames, so it is added only when it differs
            // from the last entry. A rod swept again later would appear twice and fail the
            // comparison below.
            if (Five(i).isForceProc && (swept.empty() || swept.back() != i)) {
                swept.push_back(i);
            }
        }
    }
    EXPECT_EQ(swept, (std::vector<int>{4, 3, 2, 1, 0}));
    // 1.0 s start wait, four 0.03 s steps of two frames each, then rod 0's 0.05 s move: about 1.2 s.
    EXPECT_GE(frames, 70);
    EXPECT_LE(frames, 76);
    EXPECT_EQ(soroban->GetValue(), 0);
    EXPECT_EQ(soroban->GetExactValue(), 0U);
    EXPECT_EQ(Count(abacus_test::SWEEP), 1);
    EXPECT_EQ(Clicks(), 0);
    // The beads click again afterwards.
    soroban->AddValue(1, 0.0F);
    RunArithmetic();
    EXPECT_EQ(Clicks(), 1);
}

// A retried question resets the abacus whenever it comes: before the sweep, during it, at its
// last rod, or before the clearing starts. The abacus reads 0 from then on and keeps the locks.
TEST_F(SorobanClearingTest, AResetDuringOrBeforeAClearingLeavesZeroOnEveryRod) {
    struct Case {
        const char* what;
        bool resetFirst;
        int framesBeforeReset;
    };
    // The counts follow the clearing's timing: 60 frames of waiting, the sweep from about frame
    // 61, then a new rod every two frames, which puts the fifth and last rod near frame 69.
    const Case cases[] = {
        {"at its start", false, 0}, {"in its start wait", false, 30}, {"as the sweep starts", false, 61},
        {"mid-sweep", false, 64},   {"at the last rod", false, 69},   {"reset, then cleared", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetNumber(31415);
        // Locked before the clearing starts, so the check at the end shows that neither the
        // clearing nor the reset loses the locks.
        soroban->LockSoroban(2);
        if (c.resetFirst) {
            soroban->ResetSoroban();
        }
        soroban->GohasanSoroban();
        runner.Step(c.framesBeforeReset);
        if (!c.resetFirst) {
            soroban->ResetSoroban();
        }
        // 120 frames are 2 s, longer than a whole clearing of about 1.2 s, so a sweep that went on
        // after the reset would show up here.
        for (int frame = 0; frame < 120; ++frame) {
            runner.Step();
            ASSERT_EQ(soroban->GetValue(), 0) << "frame " << frame;
            // A clearing started after the reset shows its fives until it has swept them.
            if (!c.resetFirst) {
                ASSERT_EQ(soroban->GetExactValue(), 0U) << "frame " << frame;
            }
        }
        EXPECT_EQ(soroban->GetExactValue(), 0U);
        EXPECT_FALSE(soroban->isGohasanPlaying());
        EXPECT_FALSE(AnyRodBusy());
        const std::vector<bool> locked = {false, false, true, true, true};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Five(i).isLocked, locked[static_cast<std::size_t>(i)]) << "rod " << i;
        }
        soroban->UnLockSoroban();
    }
}

TEST_F(SorobanClearingTest, ASecondClearingDuringOneChangesNothing) {
    soroban->GohasanSoroban();
    // 65 frames reach past the 60-frame wait into the sweep. The index is -1 when no rod is being
    // swept, and the assertion below makes sure that the second call really comes mid-sweep.
    runner.Step(65);
    const int index = soroban->nowGohasanIndex;
    ASSERT_NE(index, -1);
    soroban->GohasanSoroban();
    EXPECT_EQ(soroban->nowGohasanIndex, index);
    EXPECT_EQ(Count(abacus_test::SWEEP), 1);
}

TEST_F(SorobanClearingTest, LocksHoldDuringTheClearingAndThoseSetBeforeAreRestoredAfter) {
    soroban->LockSoroban(2);
    soroban->GohasanSoroban();
    for (int i = 0; i < 5; ++i) {
        // All rods are locked during the clearing, even the two that LockSoroban(2) left free.
        EXPECT_TRUE(One(i, 0).isLocked && Five(i).isLocked) << "rod " << i;
    }
    RunClearing();
    const std::vector<bool> expected = {false, false, true, true, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(One(i, 3).isLocked, expected[static_cast<std::size_t>(i)]) << "rod " << i;
        EXPECT_EQ(Five(i).isLocked, expected[static_cast<std::size_t>(i)]) << "rod " << i;
    }

    soroban->GohasanSoroban();
    runner.Step(10);
    // Unlocking during a clearing replaces the locks to be restored, so every rod is free once it
    // ends.
    soroban->UnLockSoroban();
    RunClearing();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(One(i, 3).isLocked || Five(i).isLocked) << "rod " << i;
    }
}

// The clearing advances only in frames in which the arithmetic made a step; it waits while the
// arithmetic waits for a rod, ends, or (subtraction only) passes over a zero digit.
TEST_F(SorobanClearingTest, TheClearingStepRunsOnlyAfterAnArithmeticStepThatMovedOn) {
    // Of the frames run, clearingFrames is the number that should have added to gohasanTime.
    struct Case {
        bool subtract;
        int val;
        float time;
        int frames;
        int clearingFrames;
    };
    // 555 shown: rod 2 steps in frame 1, rods 1 and 0 carry zero digits in frames 2 and 3, frame 4
    // ends the operation.
    const std::vector<Case> cases = {
        {false, 100, 0.0F, 5, 4},
        {true, 100, 0.0F, 5, 2},
        {false, 1, 0.5F, 20, 1},
        {true, 1, 0.5F, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.subtract ? "-" : "+") << c.val);
        soroban->GohasanSoroban();
        if (c.subtract) {
            soroban->SubValue(c.val, c.time);
        } else {
            soroban->AddValue(c.val, c.time);
        }
        runner.Step(c.frames);
        EXPECT_FLOAT_EQ(soroban->gohasanTime,
                        static_cast<float>(c.clearingFrames) * headless::HeadlessRunner::FRAME_TIME);
        // Both are run to their end so that the next case starts its own clearing with the time at
        // zero.
        RunArithmetic();
        RunClearing();
    }
}

// The handler is called directly here; a tap on the scene's own button is covered by
// FullAbacusTest.
TEST_F(SorobanClearingTest, TheClearButtonStartsTheClearing) {
    auto& buttonObject = scene.CreateObject("clear");
    auto& button = buttonObject.AddComponent<ResetSorobanButton>();
    button.OnClickResetButton(); // No abacus set: nothing happens.
    button.Soroban = root;
    button.OnClickResetButton();
    EXPECT_TRUE(soroban->isGohasanPlaying());
}

// A carry past the top rod or a borrow no rod can give arises only when beads are moved by hand
// while the arithmetic runs; the operation must end and leave the abacus working.
TEST_F(SorobanTest, ACarryPastTheTopRodEndsTheAdditionCleanly) {
    BuildAbacus(3);
    // The 1 of 105 goes to rod 2. With a 9 put there by hand the sum is 10, and the carry would
    // need a rod 3 that this abacus does not have.
    soroban->AddValue(105, MOVE);
    SetDigit(2, 9); // By hand, before rod 2 gets its 1.
    RunArithmetic();
    EXPECT_FALSE(soroban->isAutoAddProc);
    // -1 means that no carry is pending; the addition of 123 afterwards shows that nothing of the
    // broken one remains.
    EXPECT_EQ(soroban->autoAddCarryingIndex, -1);
    soroban->ResetSoroban();
    soroban->AddValue(123, MOVE);
    RunArithmetic();
    EXPECT_EQ(soroban->GetValue(), 123);
}

TEST_F(SorobanTest, ABorrowWithNoRodToLendEndsTheSubtractionCleanly) {
    BuildAbacus(3);
    SetNumber(10);
    // Accepted because 10 is at least 5. Rod 0 shows 0 and depends on rod 1 for the loan, which
    // the next line takes away.
    soroban->SubValue(5, MOVE);
    SetDigit(1, 0); // By hand: now nothing above rod 0 can lend.
    RunArithmetic();
    EXPECT_FALSE(soroban->isAutoSubProc);
    EXPECT_EQ(soroban->GetValue(), 0);
    SetNumber(40);
    // Needs a borrow again, from 4 on rod 1, to show that lending still works after the failed
    // one.
    soroban->SubValue(1, MOVE);
    RunArithmetic();
    EXPECT_EQ(soroban->GetValue(), 39);
}

class FullAbacusTest : public testing_support::SceneFixture {
protected:
    FullAbacusTest() {
        // The app's own builder is used, so the rod count and bead positions are those of the real
        // scene.
        soroban = app::BuildAbacus(scene).soroban->GetComponent<Soroban>();
        scene.Start();
    }
    // Splits the number into decimal digits from rod 0 up; rods beyond its length get 0. The type
    // is 64 bits wide because the abacus shows up to thirteen digits.
    void SetNumber(std::uint64_t value) const {
        for (int i = 0; i < soroban->DigitNum; ++i) {
            const int digit = static_cast<int>(value % 10);
            value /= 10;
            soroban->Rod(i).SetValue(digit);
            // The lower beads are set to match the digit: for 7, 7 % 5 = 2, so beads 0 and 1 get
            // true and beads 2 and 3 get false.
            for (int j = 0; j < 4; ++j) {
                soroban->Rod(i).OneBead(j).setAddForce(j < digit % 5);
            }
        }
    }
    void Run() {
        // Stops after 2000 frames if an operation never ends; the two extra frames afterwards come
        // before the value is read.
        for (int frame = 0; frame < 2000 && (soroban->isAutoAddProc || soroban->isAutoSubProc); ++frame) {
            runner.Step();
        }
        runner.Step(2);
    }
    Soroban* soroban = nullptr;
};

TEST_F(FullAbacusTest, ValuesBeyondThe32BitRangeAreClampedNeverWrapped) {
    EXPECT_EQ(soroban->DigitNum, app::ABACUS_ROD_COUNT);
    EXPECT_EQ(soroban->MaxVal, 9'999'999'999'999U);
    constexpr int TOP = std::numeric_limits<int>::max();
    struct Case {
        std::uint64_t value;
        int read;
    };
    // Cut down to 32 bits, 4,294,967,296 + 5 would read as 5, and 2,147,483,648 would turn
    // negative. The last case lies one below the limit and must come through unchanged.
    for (const Case c : {Case{2'147'483'647U, TOP}, Case{2'147'483'648U, TOP}, Case{4'294'967'296U + 5, TOP},
                         Case{9'999'999'999'999U, TOP}, Case{2'147'483'646U, TOP - 1}}) {
        SetNumber(c.value);
        EXPECT_EQ(soroban->GetExactValue(), c.value);
        EXPECT_EQ(soroban->GetValue(), c.read) << c.value;
    }
}

TEST_F(FullAbacusTest, ArithmeticBoundsCompareTheExactValue) {
    SetNumber(9'999'999'999'999U);
    soroban->AddValue(1, 0.0F); // A clamped reading would let this through and carry past the top rod.
    EXPECT_FALSE(soroban->isAutoAddProc);
    EXPECT_EQ(soroban->GetExactValue(), 9'999'999'999'999U);

    SetNumber(9'999'999'999'990U);
    // 9,999,999,999,990 + 9 equals MaxVal and is refused; adding 8 stays one below it and runs.
    soroban->AddValue(9, 0.0F);
    EXPECT_FALSE(soroban->isAutoAddProc);
    soroban->AddValue(8, 0.0F);
    Run();
    EXPECT_EQ(soroban->GetExactValue(), 9'999'999'999'998U);

    SetNumber(5'000'000'000U);
    soroban->SubValue(std::numeric_limits<int>::max(), 0.0F); // The exact value is large enough to lend.
    Run();
    EXPECT_EQ(soroban->GetExactValue(), 5'000'000'000U - 2'147'483'647U);

    SetNumber(3'000'000'000U);
    soroban->AddValue(2'000'000'000, 0.0F);
    Run();
    EXPECT_EQ(soroban->GetExactValue(), 5'000'000'000U);
    // The lowest int has no positive counterpart in int, so it cannot simply be negated into a
    // subtraction as -25 can.
    soroban->AddValue(std::numeric_limits<int>::min(), 0.0F); // Too far below zero: ignored.
    EXPECT_FALSE(soroban->isAutoSubProc);
}

TEST_F(FullAbacusTest, TheSceneBeadsCanBeDraggedByTouch) {
    const auto drag = [this](const platform::Component& bead, float dy) {
        const platform::Vector3 at = bead.transform().position();
        const int finger = runner.PressWorld(at);
        runner.Step();
        runner.MoveWorld(finger, {at.x, at.y + dy, 0.0F});
        runner.Step();
        runner.Release(finger);
        runner.Step();
    };
    // Dragging bead 1 up takes bead 0 with it, so rod 0 reads 2. The five bead of rod 1 comes down
    // for 50, and one bead on rod 12 adds 1,000,000,000,000.
    drag(soroban->Rod(0).OneBead(1), 40.0F);
    drag(soroban->Rod(1).FiveBead(), -40.0F);
    drag(soroban->Rod(12).OneBead(0), 40.0F);
    EXPECT_EQ(soroban->GetExactValue(), 1'000'000'000'052U);
    EXPECT_EQ(soroban->GetValue(), std::numeric_limits<int>::max());
}

TEST_F(FullAbacusTest, TheClearButtonOfTheSceneClearsTheAbacus) {
    SetNumber(42);
    ASSERT_TRUE(runner.Tap("ResetSorobanButton"));
    EXPECT_TRUE(soroban->isGohasanPlaying());
    // Thirteen rods need about 60 + 12 x 2 + 3 = 87 frames, and 1.5 s gives 90.
    runner.RunFor(1.5F);
    EXPECT_FALSE(soroban->isGohasanPlaying());
    EXPECT_EQ(soroban->GetExactValue(), 0U);
}

} // namespace
