#include "AppSceneFixture.h"
#include "grading/GradeData.h"
#include "platform/GameObject.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/QuitTestWindow.h"
#include "questions/Timer.h"
#include "ui/PopupWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

/// The whole app driven by taps: a learner starts grade 8 of add/subtract from the menu, which
/// counts against the day's quota, with one star already earned there.
class QuitTestFlowTest : public testing_support::AppSceneFixture {
protected:
    static constexpr int GRADE = 8;

    QuitTestFlowTest() {
        StartApp(scene);
        grades = Component<GradeData>("GradeData");
        addSub = Component<AddSubQuestions::AddSubQuestionsWindow>("AddSubQuestionsWindow");
        grades->AddGradeStar(0, GRADE);
        // Short enough that a clock left running would time out within the waits below.
        addSub->TESTTIME = 2'000.0F;
    }

    template <typename T> T* Component(const std::string& name) const {
        platform::GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    float Alpha(const std::string& name) const {
        return platform::UIGroup::EffectiveAlpha(*scene.Find(name));
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(runner.Tap(name)) << name;
        runner.RunFor(0.6F); // Fades, folds and pop-ups end.
    }
    void SetUp() override { Tap("AddSubGradeButton" + std::to_string(GRADE)); }

    void StartGrade() { Tap("AddSubStartButton"); }
    /// Every answer 0, so every row is wrong; then through the check of the rows.
    void AnswerAllWrong() {
        for (int question = addSub->nowQuestionIndex(); question < 10; ++question) {
            ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
        }
        runner.RunFor(6.5F);
    }
    std::string Records() const {
        return Read(DataDir() / "AddSubGrade.xml") + Read(DataDir() / "RewardMng.xml");
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    GradeData* grades = nullptr;
    AddSubQuestions::AddSubQuestionsWindow* addSub = nullptr;
};

TEST_F(QuitTestFlowTest, LeavingATestRecordsNothingKeepsTheStarsAndBringsTheMenuBack) {
    struct Case {
        const char* when;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"during the count-down",
         [this] {
             runner.RunFor(0.5F);
         }},
        {"at a question",
         [this] {
             runner.RunFor(3.0F);
             for (int question = 0; question < 3; ++question) {
                 ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
             }
         }},
        {"in a retry",
         [this] {
             runner.RunFor(3.0F);
             AnswerAllWrong();
             Tap("AddSubResultItem4");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        StartGrade();
        c.reach();
        ASSERT_TRUE(addSub->CanQuit());
        const std::string records = Records();
        const int stars = grades->GetGradeStar(0, GRADE);

        Tap("AddSubQuitButton");
        EXPECT_EQ(Alpha("QuitTestBackGround"), 1.0F);
        Tap("QuitTestConfirmButton");
        runner.RunFor(6.0F); // Past a count-down, a clock and a time-out pause left running.

        EXPECT_FALSE(addSub->isOpen());
        EXPECT_EQ(Alpha("AddSubQuestionsWindow"), 0.0F);
        EXPECT_EQ(Alpha("QuitTestBackGround"), 0.0F);
        EXPECT_EQ(Alpha("AddSubResultBackGround"), 0.0F);
        EXPECT_FALSE(Component<platform::LocalAdNetwork>("AdNetwork")->IsBannerShown());
        EXPECT_EQ(Records(), records);
        EXPECT_EQ(grades->GetGradeStar(0, GRADE), stars);
        EXPECT_EQ(Alpha("SelectMenuWindow"), 1.0F);
        EXPECT_TRUE(Component<platform::Button>("SettingButton")->interactable);
    }
    // The three tests were counted as they started, and stay counted.
    EXPECT_NE(Read(DataDir() / "RewardMng.xml").find("<count>3</count>"), std::string::npos);
    EXPECT_EQ(grades->GetGradeStar(0, GRADE), 0); // Only the retried test's results reset the stars.
}

TEST_F(QuitTestFlowTest, ContinuingClosesTheQuestionAndTheTestGoesOn) {
    StartGrade();
    runner.RunFor(3.0F);
    Tap("AddSubQuitButton");
    // The pop-up takes the taps meant for the test behind it.
    ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    runner.Step();
    EXPECT_EQ(addSub->nowQuestionIndex(), 0);

    Tap("QuitTestCloseButton");
    EXPECT_EQ(Alpha("QuitTestBackGround"), 0.0F);
    EXPECT_TRUE(addSub->isOpen());
    ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    runner.Step();
    EXPECT_EQ(addSub->nowQuestionIndex(), 1);
}

TEST_F(QuitTestFlowTest, AClockRunningOutWhileTheQuestionIsAskedClosesItAndTheResultsCount) {
    StartGrade();
    runner.RunFor(3.0F);
    Tap("AddSubQuitButton");
    for (int frame = 0; frame < 200 && !addSub->isTimeoutWait(); ++frame) {
        runner.Step();
    }
    ASSERT_TRUE(addSub->isTimeoutWait());
    runner.RunFor(0.6F);
    EXPECT_EQ(Alpha("QuitTestBackGround"), 0.0F);
    EXPECT_EQ(Component<QuitTestWindow>("QuitTestWindow")->askedRun(), nullptr);
    runner.RunFor(2.5F);
    EXPECT_EQ(Alpha("AddSubResultBackGround"), 1.0F);
    EXPECT_EQ(grades->GetGradeStar(0, GRADE), 0);
    // Over the results, the way out is their close button: the question is not asked.
    auto* quit = Component<QuitTestWindow>("QuitTestWindow");
    quit->OpenFor(*addSub);
    runner.RunFor(0.6F);
    EXPECT_EQ(quit->askedRun(), nullptr);
    EXPECT_EQ(Alpha("QuitTestBackGround"), 0.0F);
}

TEST_F(QuitTestFlowTest, TheQuitControlSitsAtTheTopClearOfTheNumberTheClockTheQuestionAndTheAnswer) {
    auto corners = [&](const std::string& name) {
        return Component<platform::UIRect>(name)->GetWorldCorners();
    };
    for (const std::string kind : {"AddSub", "Multi", "Div"}) {
        const auto quit = corners(kind + "QuitButton");
        for (const std::string other : {"QuestionNoText", "Timer", "AnswerArea", "QuestionPanel"}) {
            if (scene.Find(kind + other) == nullptr) {
                continue; // Add/subtract has its column instead of a digit panel.
            }
            const auto rect = corners(kind + other);
            const bool apart = quit[2].x < rect[0].x || quit[0].x > rect[2].x || quit[2].y < rect[0].y ||
                               quit[0].y > rect[2].y;
            EXPECT_TRUE(apart) << kind << other;
        }
        EXPECT_GT(quit[0].y, corners("AddSubQuestionArea")[2].y) << kind;
    }
}

} // namespace
