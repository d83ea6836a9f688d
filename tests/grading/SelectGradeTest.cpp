/*
 * Tests the grade selector, which gives every grade a plain and a highlighted button object and
 * shows one of the two. The fixture links the ten pairs in a mixed state and runs one step so that
 * the selector sets itself up. The tests then change the grade by tap or by direct call, and
 * compare the highlighted grades and the sounds played.
 */
#include "grading/SelectGrade.h"

#include "platform/AudioSource.h"
#include "storage/SoundEffectMng.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SelectGradeTest : public testing_support::SceneFixture {
protected:
    SelectGradeTest() {
        auto& soundObject = scene.CreateObject("SoundEffectMng");
        soundObject.AddComponent<platform::AudioSource>();
        // Each clip has its own number, so the played list tells which sound was used; the
        // selector's is number 7.
        soundObject.AddComponent<SoundEffectMng>().SoundEffectClips = {
            {0, "click"}, {1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}};
        select = &scene.CreateObject("SelectGrade").AddComponent<SelectGrade>();
        for (int g = 1; g <= SelectGrade::GRADE_COUNT; ++g) {
            const auto i = static_cast<std::size_t>(g - 1);
            select->GradeButton[i] = &scene.CreateObject("Grade" + std::to_string(g));
            select->SelectedGradeButton[i] = &scene.CreateObject("SelectedGrade" + std::to_string(g));
            // The scene's own start state must not matter.
            select->GradeButton[i]->SetActive(g % 2 == 0);
            select->SelectedGradeButton[i]->SetActive(g % 3 == 0);
        }
        runner.Step();
    }

    /// The grades whose selected look is active, and a check that each grade shows exactly one look.
    std::vector<int> Selected() const {
        std::vector<int> grades;
        for (int g = 1; g <= SelectGrade::GRADE_COUNT; ++g) {
            const auto i = static_cast<std::size_t>(g - 1);
            const bool selected = select->SelectedGradeButton[i]->activeSelf();
            // Both on or both off fails here, naming the grade, whatever the calling test goes on
            // to compare.
            EXPECT_NE(selected, select->GradeButton[i]->activeSelf()) << "grade " << g;
            if (selected) {
                grades.push_back(g);
            }
        }
        return grades;
    }

    SelectGrade* select = nullptr;
};

TEST_F(SelectGradeTest, GradeTenShowsAsSelectedAtStart) {
    EXPECT_EQ(Selected(), std::vector<int>{10});
    EXPECT_EQ(select->selectedGrade(), 10);
}

TEST_F(SelectGradeTest, ATapMovesTheHighlightWithTheSelectorSound) {
    // Drops whatever was played during setup, so only the sounds of this test are compared.
    services.audio.played.clear();
    select->OnClickSelectGradeButton(4);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(services.audio.played, std::vector<int>{7});

    select->OnClickSelectGradeButton(4); // The highlighted grade: no sound, nothing changes.
    EXPECT_EQ(services.audio.played, std::vector<int>{7});
    EXPECT_EQ(Selected(), std::vector<int>{4});
}

TEST_F(SelectGradeTest, SetGradeButtonIsSilentAndGradesOutOfRangeAreIgnored) {
    services.audio.played.clear();
    select->SetGradeButton(1);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    // The values just outside 1 to 10 and a negative one go through both entry points, and neither
    // may move the highlight or make a sound.
    for (int grade : {0, 11, -3}) {
        select->SetGradeButton(grade);
        select->OnClickSelectGradeButton(grade);
    }
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_TRUE(services.audio.played.empty());
}

} // namespace
