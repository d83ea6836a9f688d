/*
 * Plays the complement lesson on the fixture's abacus through its two phases: shown moves watched
 * on locked rods, then sums for which the learner sets the start and hands in the answer. The
 * frame loop must run for a shown move to advance, and going on is refused until it ends, so the
 * tests alternate watching with the next action. The last two tests disturb a move halfway, by
 * clearing the abacus or closing the window, and check what state it is left in.
 */
#include "practice/ComplementLesson.h"

#include "platform/ui/Text.h"
#include "practice/LessonRecordData.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"
#include "tests/practice/LessonFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Adds to the lesson fixture a check over every rod's lock and a frame by frame watch of a shown
// move, which also asserts on each frame that the rods stay locked and the scene is not at rest.
class ComplementLessonTest : public lesson_test::LessonFixture<ComplementLesson> {
protected:
    bool AllLocked() const {
        for (int i = 0; i < soroban->DigitNum; ++i) {
            if (!soroban->isLockedDigit(i)) {
                return false;
            }
        }
        return true;
    }
    /// Runs the shown move to its end; the values the abacus stood on between its bead groups.
    std::vector<std::uint64_t> WatchMove() {
        std::vector<std::uint64_t> stood;
        // The frame limit ends the loop if a move never finishes; callers that depend on the end
        // check isShowingMove afterwards.
        for (int frame = 0; frame < 2000 && lesson->isShowingMove(); ++frame) {
            EXPECT_TRUE(AllLocked());
            EXPECT_FALSE(scene.AtRest());
            const int step = lesson->demoStep();
            lesson->Next(); // Refused while the move runs.
            EXPECT_EQ(lesson->demoStep(), step);
            runner.Step();
            // A value counts only while neither automatic flag is set, so numbers read with beads
            // in motion are left out. Repeats in a row are dropped, which turns many still frames
            // on 3, then 8, then 7 into {3, 8, 7}.
            const bool still = !soroban->isAutoAddProc && !soroban->isAutoSubProc;
            if (still && (stood.empty() || stood.back() != soroban->GetExactValue())) {
                stood.push_back(soroban->GetExactValue());
            }
        }
        return stood;
    }
    /// Puts the abacus on a number, as the learner's hands would.
    void Set(int value) { SetNumber(static_cast<unsigned long long>(value)); }
};

TEST_F(ComplementLessonTest, EachMoveIsShownBeadGroupByBeadGroupOnTheLockedAbacus) {
    using enum ComplementLessonKind;
    struct Case {
        ComplementLessonKind kind;
        std::vector<std::uint64_t> firstMove;
    };
    // 3 + 4: the five-bead comes down, then a one-bead goes. 14 - 6: one goes off the tens rod, the
    // five-bead comes down, a one-bead goes.
    for (const Case& c : {Case{FivesAdding, {3, 8, 7}}, Case{MixedTakingAway, {14, 4, 9, 8}}}) {
        const ComplementLessonPlan& plan = ComplementLessonOf(c.kind);
        SCOPED_TRACE(plan.english);
        // Left over from before the lesson; the first move must still begin from its own start,
        // not from 42.
        Set(42);
        lesson->OpenWindow(c.kind);
        EXPECT_TRUE(AllLocked());
        for (std::size_t i = 0; i < plan.demo.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(lesson->demoStep(), static_cast<int>(i));
            EXPECT_EQ(lesson->StepText->text(), plan.demo[i].english);
            const std::vector<std::uint64_t> stood = WatchMove();
            // Only the first move has its stops written out; the later ones are checked by their
            // end value.
            if (i == 0) {
                EXPECT_EQ(stood, c.firstMove);
            }
            ASSERT_FALSE(lesson->isShowingMove());
            EXPECT_EQ(soroban->GetExactValue(),
                      static_cast<std::uint64_t>(plan.demo[i].start + plan.demo[i].change));
            EXPECT_TRUE(AllLocked()) << "locked until the learner goes on";
            EXPECT_TRUE(scene.AtRest());
            lesson->HandIn(); // Nothing to hand in yet.
            EXPECT_TRUE(lesson->isWatching());
            // Goes to the next shown move, or after the last one to setting the first sum's start,
            // as checked below the loop.
            lesson->Next();
        }
        EXPECT_TRUE(lesson->isSettingStart());
        EXPECT_FALSE(AllLocked());
        // One free rod would be enough to make AllLocked false, so the ones rod is checked by
        // itself.
        EXPECT_FALSE(soroban->isLockedDigit(0));
        lesson->CloseWindow();
    }
}

TEST_F(ComplementLessonTest, AWrongRodIsNamedAndMarkedAndTheTenthResultFinishesTheLesson) {
    lesson->OpenWindow(ComplementLessonKind::TensAdding);
    // The move has to be watched to its end before Next, which is refused while it runs.
    while (lesson->isWatching()) {
        WatchMove();
        lesson->Next();
    }
    ASSERT_EQ(lesson->sums().size(), 10U);
    for (std::size_t i = 0; i < lesson->sums().size(); ++i) {
        const ComplementSum sum = lesson->sums()[i];
        SCOPED_TRACE(std::to_string(sum.start) + " + " + std::to_string(sum.change));
        ASSERT_EQ(lesson->sumIndex(), static_cast<int>(i));
        ASSERT_TRUE(lesson->isSettingStart());
        EXPECT_EQ(soroban->GetExactValue(), 0U) << "each sum starts on a cleared abacus";
        // Ten too many leaves the ones digit right, so the tens rod is the one to be named and
        // marked. The refused hand-in must also leave the lesson waiting for the start.
        Set(sum.start + 10);
        lesson->HandIn();
        EXPECT_TRUE(lesson->isSettingStart());
        EXPECT_EQ(lesson->FeedbackText->text(), "Not yet: look at the tens rod.");
        EXPECT_EQ(Marked(), std::vector<int>{1});
        // Each sum takes two right hand-ins: this one moves on to the answer and clears the mark,
        // the second one below moves on to the next sum.
        Set(sum.start);
        lesson->HandIn();
        ASSERT_FALSE(lesson->isSettingStart());
        EXPECT_EQ(Marked(), std::vector<int>{});
        EXPECT_EQ(lesson->StepText->text(),
                  "Now add " + std::to_string(sum.change) + " and hand in the answer.");
        // A hundred too many: a sum that comes to 11 is handed in as 111, and the hundreds rod is
        // named.
        Set(sum.start + sum.change + 100);
        lesson->HandIn();
        EXPECT_EQ(lesson->FeedbackText->text(), "Not yet: look at the hundreds rod.");
        EXPECT_EQ(Marked(), std::vector<int>{2});
        // Checked in every round, so even at the tenth sum the record waits for the right answer.
        EXPECT_FALSE(record->IsComplementDone(ComplementLessonKind::TensAdding));
        Set(sum.start + sum.change);
        lesson->HandIn();
    }
    EXPECT_TRUE(lesson->isFinished());
    EXPECT_EQ(lesson->FeedbackText->text(), "Well done: the lesson is finished.");
    EXPECT_TRUE(record->IsComplementDone(ComplementLessonKind::TensAdding));
    // Each kind is recorded on its own; finishing one must not mark its counterpart.
    EXPECT_FALSE(record->IsComplementDone(ComplementLessonKind::TensTakingAway));
    EXPECT_TRUE(ApolicationData::Deserialize<LessonRecordData::LessonProgress>(data.path() + "/AppData" +
                                                                               LessonRecordData::LESSON_FILE)
                    .tensaddingdone);
}

TEST_F(ComplementLessonTest, AClearingDuringAShownMoveShowsItAgainFromItsStart) {
    lesson->OpenWindow(ComplementLessonKind::FivesTakingAway);
    runner.RunFor(1.3F); // The first bead group is moving.
    ASSERT_TRUE(soroban->isAutoAddProc || soroban->isAutoSubProc);
    soroban->GohasanSoroban();
    runner.RunFor(2.0F);
    // The first move here is 5 - 4: a one-bead comes in, giving 6, then the five-bead goes, giving
    // 1. Seeing the 5 again shows that the move restarted whole instead of carrying on from the
    // cleared abacus.
    EXPECT_EQ(WatchMove(), (std::vector<std::uint64_t>{5, 6, 1}));
    EXPECT_TRUE(AllLocked());
}

TEST_F(ComplementLessonTest, LeftDuringAShownMoveTheAbacusEndsTheMoveThenComesBackClearedAndFree) {
    // What happens to the abacus around the closing: nothing more, a clearing just before it, or
    // locks set by someone else just after it.
    enum class After { Nothing, Clearing, OtherLocks };
    for (const After after : {After::Nothing, After::Clearing, After::OtherLocks}) {
        SCOPED_TRACE(static_cast<int>(after));
        lesson->OpenWindow(ComplementLessonKind::FivesTakingAway);
        runner.RunFor(1.3F);
        ASSERT_TRUE(soroban->isAutoAddProc || soroban->isAutoSubProc);
        if (after == After::Clearing) {
            soroban->GohasanSoroban();
        }
        lesson->CloseWindow();
        EXPECT_TRUE(AllLocked()) << "the move runs to its end undisturbed";
        // The scene must stay awake after the window closes, because the move still needs frames
        // to finish.
        EXPECT_FALSE(scene.AtRest());
        if (after == After::OtherLocks) {
            soroban->LockSoroban(2); // Another screen takes the abacus over with its own locks.
        }
        runner.RunFor(2.0F);
        EXPECT_TRUE(scene.AtRest());
        if (after == After::OtherLocks) {
            // Rod 1 free shows that the lesson's lock on all rods is gone, and rod 2 locked shows
            // that the lesson's own unlocking did not undo the newer lock.
            EXPECT_FALSE(soroban->isLockedDigit(1));
            EXPECT_TRUE(soroban->isLockedDigit(2)) << "its locks stay";
            soroban->UnLockSoroban();
            continue;
        }
        // The lock is held on the rod and on its beads, so both are checked; a five-bead left
        // locked would not show in isLockedDigit alone.
        for (int i = 0; i < soroban->DigitNum; ++i) {
            EXPECT_FALSE(soroban->isLockedDigit(i)) << i;
            EXPECT_FALSE(Rod(i).FiveBead().isLocked) << i;
        }
        EXPECT_EQ(soroban->GetValue(), 0);
    }
}

} // namespace
