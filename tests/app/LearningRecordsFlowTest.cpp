/*
 * Takes add/subtract and multiplication tests in the full app scene and checks what the mistake
 * notebook and the test history record. The tests are started on the question windows directly and
 * answered through OnClickAnswerText, while retries and quitting go through real taps. The runner
 * has to pass the ready count-down before the first answer and the result pop-up after the last
 * one.
 */
#include "app/TestRunScene.h"
#include "grading/GradeData.h"
#include "grading/MistakeNotebook.h"
#include "grading/TestHistory.h"
#include "platform/GameObject.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "storage/SelectMenuWindow.h"
#include "tests/app/AppSceneFixture.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

namespace {

using AddSubQuestions::AddSubQuestionsWindow;
using MultiQuestions::MultiQuestionsWindow;
using platform::DateTime;
using platform::DateTimeKind;

/// The app scene with its test runs started directly, as the test menu's start buttons do.
class LearningRecordsFlowTest : public testing_support::AppSceneFixture {
protected:
    // The date is fixed before the scene is built, so its objects never see another one. The menu
    // is closed because the tests start without its buttons. The pointers belong to the scene and
    // stay good as long as it does.
    LearningRecordsFlowTest() {
        services.clock.now = DateTime::FromCivil(2026, 4, 1, 16, 0, 0, 0, DateTimeKind::Local);
        StartApp(scene);
        scene.Find("SelectMenuWindow")->GetComponent<SelectMenuWindow>()->CloseWindow();
        addSub = scene.Find("AddSubQuestionsWindow")->GetComponent<AddSubQuestionsWindow>();
        multi = scene.Find("MultiQuestionsWindow")->GetComponent<MultiQuestionsWindow>();
        notebook = scene.Find("MistakeNotebook")->GetComponent<MistakeNotebook>();
        history = scene.Find("TestHistory")->GetComponent<TestHistory>();
    }

    // Lines to subtract are negative numbers, so a plain sum gives the right answer: 7, -3, 5
    // makes 9.
    static int Sum(const std::vector<int>& lines) { return std::accumulate(lines.begin(), lines.end(), 0); }

    /// Starts grade 10 of add/subtract and answers every question, wrong where `wrong` says, taking
    /// `secondsEach` per answer.
    void TakeAddSubTest(const std::vector<int>& wrong, float secondsEach) {
        // `wrong` holds question indexes counted from 0. A refused start ends this helper only,
        // not the test that called it.
        ASSERT_TRUE(addSub->StartQuestion(10));
        // Runs out the ready count-down before the first answer.
        runner.RunFor(3.1F);
        for (std::size_t i = 0; i < 10; ++i) {
            runner.RunFor(secondsEach);
            const int sum = Sum(addSub->doQuestionList()[i].question);
            const bool isWrong = std::find(wrong.begin(), wrong.end(), static_cast<int>(i)) != wrong.end();
            // One more than the sum can never be right, and it is a value the notebook entry can
            // be checked against later.
            addSub->OnClickAnswerText(isWrong ? sum + 1 : sum);
        }
        runner.RunFor(6.5F); // the pop-up opens and checks every row
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    AddSubQuestionsWindow* addSub = nullptr;
    MultiQuestionsWindow* multi = nullptr;
    MistakeNotebook* notebook = nullptr;
    TestHistory* history = nullptr;
};

TEST_F(LearningRecordsFlowTest, ATestWithTwoWrongAnswersFillsTwoEntriesAndOneHistoryLine) {
    TakeAddSubTest({3, 6}, 2.0F);
    ASSERT_EQ(notebook->Entries().size(), 2U);
    for (const int i : {3, 6}) {
        // Entries stand in the order the questions were asked: index 3 is entry 0 and index 6 is
        // entry 1.
        const NotebookEntry& entry = notebook->Entries()[i == 3 ? 0 : 1];
        const std::vector<int>& question = addSub->doQuestionList()[static_cast<std::size_t>(i)].question;
        EXPECT_EQ(entry.question, question);
        EXPECT_EQ(entry.kind, 0);
        EXPECT_EQ(entry.grade, 10);
        // The answer given is kept beside the right one, not replaced by it.
        EXPECT_EQ(entry.answer, Sum(question) + 1);
        EXPECT_EQ(entry.rightAnswer, Sum(question));
    }
    ASSERT_EQ(history->Lines().size(), 1U);
    const HistoryLine& line = history->Lines()[0];
    EXPECT_EQ(line.kind, 0);
    EXPECT_EQ(line.grade, 10);
    // Ten questions less the two wrong ones.
    EXPECT_EQ(line.score, 8);
    EXPECT_FALSE(line.practice);
    // Ten answers two seconds apart, give or take a frame.
    EXPECT_GE(line.seconds, 19);
    EXPECT_LE(line.seconds, 21);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "MistakeNotebook.xml"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "TestHistory.xml"));
}

TEST_F(LearningRecordsFlowTest, ARetryAnsweredRightCountsOnceForItsEntry) {
    TakeAddSubTest({3, 6}, 0.1F);
    const int right = Sum(addSub->doQuestionList()[3].question);
    // Both retries fall on the same date, and rightDays counts days rather than answers, so the
    // second right answer leaves it at 1.
    for (int retry = 0; retry < 2; ++retry) {
        ASSERT_TRUE(runner.Tap("AddSubResultItem3"));
        ASSERT_TRUE(addSub->isRetry());
        addSub->OnClickAnswerText(right);
        // The result list has to be back in reach before its row can be tapped again.
        runner.RunFor(1.5F);
    }
    ASSERT_EQ(notebook->Entries().size(), 2U);
    EXPECT_EQ(notebook->Entries()[0].rightDays, 1);
    // Question 6 was not retried, so its entry must not move along with the first.
    EXPECT_EQ(notebook->Entries()[1].rightDays, 0);
    EXPECT_EQ(history->Lines().size(), 1U) << "a retry is no test of its own";
}

TEST_F(LearningRecordsFlowTest, ATestLeftEarlyRecordsNothing) {
    ASSERT_TRUE(multi->StartQuestion(10, false));
    runner.RunFor(3.1F);
    // One answer is given before leaving, so the test has begun and there is something that could
    // wrongly be recorded.
    multi->OnClickAnswerText(0);
    ASSERT_TRUE(runner.Tap("MultiQuitButton"));
    // Gives the confirmation time to open before its button is tapped.
    runner.RunFor(0.6F);
    ASSERT_TRUE(runner.Tap("QuitTestConfirmButton"));
    runner.RunFor(1.0F);
    EXPECT_FALSE(multi->isOpen());
    EXPECT_TRUE(notebook->Entries().empty());
    EXPECT_TRUE(history->Lines().empty());
}

} // namespace
