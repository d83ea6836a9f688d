/*
 * Checks the progress page through the running app: a bar for each day, the stars and pass marks
 * of the grades, and the records handed over for download. The fixture fixes the clock and starts
 * the app, the tests put records into the scene's own TestHistory or GradeData, and a tap opens
 * the page that shows them. The last test also builds a second scene, because the download is
 * offered through an option given when a scene is built.
 */
#include "app/AppScene.h"
#include "grading/GradeData.h"
#include "grading/ProgressWindow.h"
#include "grading/TestHistory.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "tests/app/AppSceneFixture.h"

#include <string>
#include <vector>

namespace {

using platform::DateTime;
using platform::DateTimeKind;

class ProgressPageTest : public testing_support::AppSceneFixture {
protected:
    ProgressPageTest() {
        // Set before StartApp, so the app sees this date from its start. The exported row in the
        // last test carries this same instant.
        services.clock.now = DateTime::FromCivil(2026, 4, 30, 18, 0, 0, 0, DateTimeKind::Local);
        StartApp(scene);
        history = scene.Find("TestHistory")->GetComponent<TestHistory>();
        grades = scene.Find("GradeData")->GetComponent<GradeData>();
    }
    // Day 0 is today and 15 falls on April 15. The values 1, 9, 10 and 200 come back in the
    // exported row as Multiplication, 9, 10 and 200.
    void AddTests(int daysAgo, int tests) {
        for (int i = 0; i < tests; ++i) {
            history->Add({services.clock.now.AddDays(-daysAgo), 1, 9, 10, 200, false});
        }
    }
    void Open() {
        ASSERT_TRUE(runner.Tap("ProgressButton"));
        runner.Step();
        ASSERT_EQ(scene.Find("ProgressWindow")->GetComponent<platform::UIGroup>()->alpha(), 1.0F);
    }
    /// Through the page: a bar without tests is inactive, and Find looks past inactive objects.
    platform::GameObject& Bar(int day) const {
        // The index runs from the oldest day, so it is 29 minus the days ago; at() throws on a day
        // outside the chart.
        return *scene.Find("ProgressWindow")
                    ->GetComponent<ProgressWindow>()
                    ->Bars.at(static_cast<std::size_t>(day));
    }
    float HeightOf(int day) const { return Bar(day).GetComponent<platform::UIRect>()->size().y; }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    TestHistory* history = nullptr;
    GradeData* grades = nullptr;
};

TEST_F(ProgressPageTest, BarsGrowWithTheTestsOfTheirDaysTodayOnTheRightAndAnEmptyDayShowsNone) {
    // These land in bars 0, 14, 28 and 29. Four tests make bar 14 the tallest, so the others stand
    // at 1/4, 2/4 and 3/4 of its height.
    AddTests(29, 1);
    AddTests(15, 4);
    AddTests(1, 2);
    AddTests(0, 3);
    AddTests(31, 5); // beyond the chart
    Open();
    const float full = HeightOf(14);
    EXPECT_GT(full, 0.0F);
    EXPECT_FLOAT_EQ(HeightOf(0), full / 4.0F);
    EXPECT_FLOAT_EQ(HeightOf(28), full / 2.0F);
    EXPECT_FLOAT_EQ(HeightOf(29), full * 3.0F / 4.0F);
    // Neighbours of the filled bars, where a date counted one day off would show.
    for (const int empty : {1, 13, 15, 27}) {
        EXPECT_FALSE(Bar(empty).activeSelf()) << empty;
        EXPECT_EQ(HeightOf(empty), 0.0F) << empty;
    }
    // Every bar stands on the same baseline, left to right from the oldest day.
    for (int day = 1; day < 30; ++day) {
        const platform::Vector3 left = Bar(day - 1).transform().localPosition();
        const platform::Vector3 right = Bar(day).transform().localPosition();
        EXPECT_LT(left.x, right.x);
        // Half the height below the centre is a bar's bottom edge, which must match even for bars
        // of no height.
        EXPECT_FLOAT_EQ(left.y - HeightOf(day - 1) / 2.0F, right.y - HeightOf(day) / 2.0F);
    }
    // Only today and yesterday are adjacent days with tests, so both streaks are 2.
    EXPECT_EQ(scene.Find("ProgressStreakText")->GetComponent<platform::Text>()->text(),
              "Streak: 2 days   Longest: 2 days");
}

TEST_F(ProgressPageTest, EachGradeShowsItsStarsAndWhetherItIsPassed) {
    // One star for division grade 9 leaves it unpassed; the three below pass add/subtract grade 7,
    // and with it the easier grade 10, but not grade 6.
    grades->AddGradeStar(2, 9);
    for (int i = 0; i < 3; ++i) {
        grades->AddGradeStar(0, 7);
    }
    Open();
    const auto colour = [&](const std::string& name) {
        return scene.Find(name)->GetComponent<platform::Image>()->color();
    };
    EXPECT_EQ(colour("ProgressDivGrade9Star0"), colour("ProgressAddSubGrade7Star2"));
    EXPECT_NE(colour("ProgressDivGrade9Star0"), colour("ProgressDivGrade9Star1"));
    EXPECT_EQ(colour("ProgressAddSubGrade10"), colour("ProgressAddSubGrade7"));
    EXPECT_NE(colour("ProgressAddSubGrade7"), colour("ProgressAddSubGrade6"));
    EXPECT_EQ(colour("ProgressAddSubGrade6"), colour("ProgressDivGrade9"));
}

TEST_F(ProgressPageTest, WhereADownloadIsOfferedThePageHandsOverTheRecordsAsTheExportWritesThem) {
    EXPECT_EQ(scene.Find("ProgressDownloadButton"), nullptr) << "the desktop exports from its command line";
    AddTests(0, 1);

    // Declared before the scene whose callback refers to it, so it is destroyed after that scene.
    std::vector<std::string> offered;
    platform::Scene page;
    ApolicationData::ResetBasePathForTesting();
    app::BuildAppScene(page,
                       {.askForRating = false, .offerRecordsDownload = [&offered](const std::string& csv) {
                            offered.push_back(csv);
                        }});
    headless::HeadlessRunner pageRunner(page);
    pageRunner.Step();
    ASSERT_TRUE(pageRunner.Tap("ProgressButton"));
    pageRunner.Step();
    ASSERT_TRUE(pageRunner.Tap("ProgressDownloadButton"));
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_TRUE(offered[0].starts_with("\xEF\xBB\xBFrecord,date,kind,grade,"));
    // The line breaks on both sides make this match a whole row, not part of a longer one.
    EXPECT_NE(offered[0].find("\r\ntest,2026-04-30 18:00:00,Multiplication,9,,,10,200,,,,,\r\n"),
              std::string::npos)
        << offered[0];
}

} // namespace
