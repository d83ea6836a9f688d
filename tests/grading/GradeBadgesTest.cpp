/*
 * Builds a small scene with the grade records and ten pairs of badges, then checks which badges
 * show as grades are passed. Grades count down from 10 to 1, so a smaller number is the higher
 * grade. Grades 10 to 5 are open from the start, and each of 4 to 1 stays locked until the grade
 * before it is passed. The badges follow the records when the runner steps, so a step belongs
 * between a change and a look at them.
 */
#include "grading/GradeBadges.h"

#include "grading/GradeData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::GameObject;

/// The badges of the multiplication grades over fresh records.
class GradeBadgesTest : public testing_support::RecordDirFixture {
protected:
    GradeBadgesTest() {
        records = &scene.CreateObject("GradeData").AddComponent<GradeData>();
        badges = &scene.CreateObject("Badges").AddComponent<GradeBadges>();
        badges->TestKind = KIND;
        badges->GradeData = &records->gameObject();
        for (int grade = 1; grade <= 10; ++grade) {
            // Grade 1 sits at index 0, the order in which Shown reads the badges.
            const auto i = static_cast<std::size_t>(grade - 1);
            badges->LockBadges[i] = &scene.CreateObject("Lock" + std::to_string(grade));
            badges->PassedBadges[i] = &scene.CreateObject("Passed" + std::to_string(grade));
        }
        // Runs only after the records and all twenty badges are wired up, since the badges
        // component uses them from its first frame.
        runner.Step();
    }

    /// Per grade from 1 to 10: L locked, P passed, - neither (B for both, which must never show).
    std::string Shown() const {
        std::string shown;
        for (std::size_t i = 0; i < 10; ++i) {
            const bool locked = badges->LockBadges[i]->activeSelf();
            const bool passed = badges->PassedBadges[i]->activeSelf();
            shown += locked && passed ? 'B' : locked ? 'L' : passed ? 'P' : '-';
        }
        return shown;
    }

    // Three stars in a grade make it passed.
    void Pass(int grade) {
        for (int star = 0; star < 3; ++star) {
            records->AddGradeStar(KIND, grade);
        }
    }

    static constexpr int KIND = 1;
    GradeData* records = nullptr;
    GradeBadges* badges = nullptr;
};

TEST_F(GradeBadgesTest, AFirstStartLocksGradesFourToOneAndMarksNoneAsPassed) {
    EXPECT_EQ(Shown(), "LLLL------");
}

TEST_F(GradeBadgesTest, PassingAGradeMarksItAndTheGradesBelowAndOpensTheNextOne) {
    Pass(6);
    runner.Step();
    // Grade 10 is the last character: 6 to 10 are passed, 5 is open without a badge, and 4 to 1
    // are locked.
    EXPECT_EQ(Shown(), "LLLL-PPPPP") << "grade 5 is open anyway; 4 still needs 5";
    Pass(5);
    runner.Step();
    EXPECT_EQ(Shown(), "LLL-PPPPPP");
    Pass(3);
    runner.Step();
    // Grade 4 was never passed itself, but passing 3 marks it too, and 2 loses its lock.
    EXPECT_EQ(Shown(), "L-PPPPPPPP");
}

TEST_F(GradeBadgesTest, OtherKindsRecordsLeaveTheBadgesAlone) {
    // Counted for the fixture's kind, these stars would give LLL-PPPPPP.
    for (int star = 0; star < 3; ++star) {
        records->AddGradeStar(0, 5);
    }
    runner.Step();
    EXPECT_EQ(Shown(), "LLLL------");
}

} // namespace
