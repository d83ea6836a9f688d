/*
 * Plays the beads lesson as a learner would, setting numbers on the fixture's abacus and calling
 * the lesson's actions. The first test covers the check alone: which rod is wrong and what it is
 * called. The second walks the step list in order, then looks for the done mark in the record, in
 * the saved file and after reopening.
 */
#include "practice/BeadsLesson.h"

#include "platform/ui/Text.h"
#include "practice/BeadsLessonSteps.h"
#include "practice/LessonCheck.h"
#include "practice/LessonRecordData.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"
#include "tests/practice/LessonFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BeadsLessonTest = lesson_test::LessonFixture<BeadsLesson>;

TEST_F(BeadsLessonTest, TheHighestWrongRodIsNamedAndARightAbacusHasNone) {
    struct Case {
        unsigned long long shown;
        std::uint64_t target;
        int wrong;
    };
    // Rods count from 0 at the right, and -1 means none is wrong. 306 against 36 differs on the
    // tens and the hundreds, so the higher, 2, is expected; 729 against 7290 is wrong on rod 3,
    // where the abacus shows an empty rod.
    for (const Case c : {Case{0, 0, -1}, Case{7, 7, -1}, Case{3, 7, 0}, Case{25, 35, 1}, Case{306, 36, 2},
                         Case{1000, 0, 3}, Case{729, 7290, 3}}) {
        SCOPED_TRACE(c.shown);
        SetNumber(c.shown);
        EXPECT_EQ(LessonCheck::WrongPlace(*soroban, c.target), c.wrong);
    }
    EXPECT_EQ(LessonCheck::PlaceName(1, false), "the tens rod");
    EXPECT_EQ(LessonCheck::PlaceName(2, true), "百の位");
    EXPECT_EQ(LessonCheck::PlaceName(5, false), "rod 6 from the right");
}

TEST_F(BeadsLessonTest, TheLearnerGoesThroughTheExplanationsSetsEachNumberAndFinishes) {
    // A number left on the abacus, so that the 0 after opening proves a clearing.
    SetNumber(42);
    lesson->OpenWindow();
    EXPECT_EQ(soroban->GetValue(), 0);
    const auto steps = BeadsLessonSteps();
    int handedIn = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(lesson->step(), static_cast<int>(i));
        EXPECT_EQ(lesson->StepText->text(), steps[i].english);
        if (steps[i].target < 0) {
            lesson->HandIn(); // Refused: nothing to set yet.
            EXPECT_EQ(lesson->step(), static_cast<int>(i));
            lesson->Next();
            continue;
        }
        // One more than the target on the tens rod, which is the only rod then wrong.
        SetNumber(static_cast<unsigned long long>(steps[i].target) + 10);
        lesson->Next(); // Refused: this step waits for its number.
        lesson->HandIn();
        EXPECT_EQ(lesson->step(), static_cast<int>(i));
        EXPECT_EQ(Feedback(), "Not yet: look at the tens rod.");
        EXPECT_EQ(Marked(), std::vector<int>{1});
        EXPECT_FALSE(record->IsBeadsDone());
        SetNumber(static_cast<unsigned long long>(steps[i].target));
        lesson->HandIn();
        EXPECT_EQ(Marked(), std::vector<int>{});
        ++handedIn;
    }
    // Keeps the loop from passing on a list with hardly any numbers to set.
    EXPECT_GE(handedIn, 6);
    EXPECT_TRUE(lesson->isFinished());
    EXPECT_EQ(Feedback(), "Well done: the lesson is finished.");
    EXPECT_TRUE(record->IsBeadsDone());
    // Read back from the file, since the record alone could be right without a save.
    EXPECT_TRUE(ApolicationData::Deserialize<LessonRecordData::LessonProgress>(data.path() + "/AppData" +
                                                                               LessonRecordData::LESSON_FILE)
                    .beadsdone);

    lesson->OpenWindow();
    EXPECT_EQ(lesson->step(), 0);
    EXPECT_FALSE(lesson->isFinished());
    EXPECT_TRUE(record->IsBeadsDone()) << "done stays done";
}

} // namespace
