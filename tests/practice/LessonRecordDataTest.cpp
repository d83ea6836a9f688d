/*
 * Checks that finished lessons are remembered, each in its own field of one progress file. One
 * test loads a planted file that knows only the bead lesson, adds a complement lesson and reads
 * the result in a second scene. The other marks the lessons one by one and looks for any that
 * share a field.
 */
#include "practice/LessonRecordData.h"

#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Progress = LessonRecordData::LessonProgress;

class LessonRecordDataTest : public testing_support::RecordDirFixture {
protected:
    // The scene is passed in so that a test can start a second component on the file the first one
    // wrote.
    LessonRecordData& Start(platform::Scene& in) {
        auto& data = in.CreateObject("LessonRecordData").AddComponent<LessonRecordData>();
        in.Start();
        return data;
    }
    Progress Stored() const { return ApolicationData::Deserialize<Progress>(PathOf(LessonRecordData::LESSON_FILE)); }
};

TEST_F(LessonRecordDataTest, AFileFromBeforeTheComplementLessonsLoadsAsItWasAndTakesThemOn) {
    // As the app wrote it when "The beads" was the only lesson.
    PlantFixture("LessonProgress.xml");
    // Read before the component starts, so that the later comparison is with the planted text.
    const std::string before = ReadFile(LessonRecordData::LESSON_FILE);
    LessonRecordData& data = Start(scene);
    EXPECT_TRUE(data.IsBeadsDone());
    for (const ComplementLessonPlan& lesson : ComplementLessons()) {
        EXPECT_FALSE(data.IsComplementDone(lesson.kind)) << lesson.english;
    }
    EXPECT_EQ(ReadFile(LessonRecordData::LESSON_FILE), before) << "loading leaves the file as it was";

    data.SetComplementDone(ComplementLessonKind::MixedTakingAway);
    // The bead flag is expected too: saving a complement lesson must not drop what the old file
    // held.
    Progress expected;
    expected.beadsdone = true;
    expected.mixedtakingawaydone = true;
    EXPECT_EQ(Stored(), expected);

    platform::Scene next;
    LessonRecordData& later = Start(next);
    EXPECT_EQ(later.progress(), expected);
    for (const ComplementLessonPlan& lesson : ComplementLessons()) {
        // Comparing the two conditions checks both sides: the marked lesson is done and the others
        // are not.
        EXPECT_EQ(later.IsComplementDone(lesson.kind), lesson.kind == ComplementLessonKind::MixedTakingAway)
            << lesson.english;
    }
}

TEST_F(LessonRecordDataTest, EachLessonIsKeptInAFieldOfItsOwn) {
    LessonRecordData& data = Start(scene);
    EXPECT_EQ(Stored(), Progress{});
    for (const ComplementLessonPlan& lesson : ComplementLessons()) {
        data.SetComplementDone(lesson.kind);
        EXPECT_TRUE(data.IsComplementDone(lesson.kind));
    }
    // Two lessons writing the same field would leave another of these seven flags false.
    const Progress all{true, true, true, true, true, true, true};
    data.SetBeadsDone();
    EXPECT_EQ(Stored(), all);
}

} // namespace
