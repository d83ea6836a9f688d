/*
 * Plays one complement lesson from the practice menu to its end and checks that its completion
 * outlives a restart. The lesson has two phases: first its moves are watched on a locked abacus,
 * then ten sums are worked on a free one. Taps and drags go in through the runner, sums are set
 * straight on the soroban, and results are read from the texts and from the abacus value.
 */
#include "abacus/Soroban.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "practice/ComplementLesson.h"
#include "tests/app/AppFlowFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

class ComplementLessonFlowTest : public testing_support::AppFlowFixture {
protected:
    ComplementLesson& lesson() const {
        return *Object("LessonComplementPanel").GetComponent<ComplementLesson>();
    }
    /// Drags the tens rod's five-bead to the beam, as a learner's finger would.
    void DragTensFiveBead() {
        const platform::Vector3 from = Object("Rod1Dama5").transform().position();
        const int finger = runner().PressWorld(from);
        runner().Step();
        runner().MoveWorld(finger, {from.x, from.y - 80.0F, from.z});
        runner().Step();
        runner().Release(finger);
        runner().Step(2);
    }
    // AddValue adds to what the rods already hold, hence the reset first. The wait ends with the
    // automatic adding, or after 200 frames so that an abacus that never finishes cannot hang the
    // test.
    void SetOnAbacus(int value) {
        soroban().ResetSoroban();
        soroban().AddValue(value, 0.0F);
        for (int frame = 0; frame < 200 && soroban().isAutoAddProc; ++frame) {
            runner().Step();
        }
    }
};

TEST_F(ComplementLessonFlowTest, ALearnerWatchesTheMovesWorksTheSumsAndTheLessonStaysDone) {
    Tap("PracticeButton");
    Tap("PracticeLessonsButton");
    EXPECT_EQ(TextOf("LessonTensTakingAwayDone"), "");
    Tap("LessonTensTakingAwayButton");
    ASSERT_TRUE(Shown("LessonComplementPanel"));
    EXPECT_EQ(TextOf("LessonComplementTitle"), "Tens: taking away");
    EXPECT_EQ(TextOf("LessonComplementSum"), "12 − 9");
    EXPECT_EQ(TextOf("LessonComplementStep"), "−9: take one off the tens rod,\nput one one-bead in");
    EXPECT_FALSE(Shown("LessonComplementNextButton")) << "the move is shown first";
    DragTensFiveBead();
    EXPECT_EQ(soroban().GetValue(), 12) << "the shown move cannot be disturbed";

    int watched = 0;
    while (lesson().isWatching()) {
        // The Next button has up to 600 frames to appear. If it does not, the ASSERT below ends
        // the test, which also keeps the outer loop from running forever.
        for (int frame = 0; frame < 600 && !Shown("LessonComplementNextButton"); ++frame) {
            runner().Step();
        }
        ASSERT_TRUE(Shown("LessonComplementNextButton"));
        ++watched;
        Tap("LessonComplementNextButton");
    }
    EXPECT_EQ(watched, 5);
    EXPECT_EQ(TextOf("LessonComplementCounter"), "Sum 1 / 10");
    DragTensFiveBead();
    // The drag that was ignored before now counts: a five-bead on the tens rod of an empty abacus
    // is 50.
    EXPECT_EQ(soroban().GetValue(), 50) << "the sums are worked on a free abacus";

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The wrong value set next wraps within the ones rod: a start of 12 gives 10 + 3 = 13, and
        // one of 19 would give 10 + 0 = 10, so nothing carries into the tens.
        const ComplementSum sum = lesson().sums().at(static_cast<std::size_t>(i));
        // The ones rod one further on, the only rod then wrong.
        SetOnAbacus(sum.start - sum.start % 10 + (sum.start + 1) % 10);
        Tap("LessonComplementHandInButton");
        EXPECT_EQ(TextOf("LessonComplementFeedback"), "Not yet: look at the ones rod.");
        EXPECT_NE(scene().Find("Rod0WrongMark"), nullptr) << "shown";
        SetOnAbacus(sum.start);
        Tap("LessonComplementHandInButton");
        EXPECT_EQ(scene().Find("Rod0WrongMark"), nullptr) << "hidden";
        // The change is worked from the start value just accepted, so the third hand-in of the
        // round answers the sum itself.
        soroban().AddValue(sum.change, 0.0F);
        runner().Step(60);
        Tap("LessonComplementHandInButton");
    }
    EXPECT_EQ(TextOf("LessonComplementFeedback"), "Well done: the lesson is finished.");
    Tap("LessonComplementBackButton");
    EXPECT_EQ(TextOf("LessonTensTakingAwayDone"), "Done");
    EXPECT_EQ(TextOf("LessonTensAddingDone"), "");

    // A mark that lived only in the scene's objects would be lost here. The other lessons must
    // still show none, as completion is kept for each lesson by itself.
    Restart();
    Tap("PracticeButton");
    Tap("PracticeLessonsButton");
    EXPECT_EQ(TextOf("LessonTensTakingAwayDone"), "Done");
    EXPECT_EQ(TextOf("LessonFivesAddingDone"), "");
    EXPECT_EQ(TextOf("LessonBeadsDone"), "");
}

} // namespace
