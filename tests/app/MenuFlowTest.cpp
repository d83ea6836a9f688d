/*
 * Drives the app scene from the test menu by taps and simulated time, with fake services, a fake
 * or placeholder ad network and a temporary data directory. StartApp has to come before the
 * helpers, which look objects up by name and read their text, alpha, fill or state. The tests
 * follow control from grade choice through the start button, a test run, its results and back to
 * the menu, including the daily quota and the reward that lifts it. Records are sometimes added
 * directly, after which the menu has to be made to look at them again.
 */
#include "abacus/Soroban.h"
#include "ads/RewardNoticeWindow.h"
#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "grading/GradeData.h"
#include "grading/SettingWindow.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeAdNetwork.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/AnswerArea.h"
#include "questions/MultiQuestionsWindow.h"
#include "storage/ApolicationData.h"
#include "storage/SelectMenuWindow.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

using platform::AdFormat;
using platform::GameObject;

/// The whole app scene on fake services and a fake ad network, with its data in a fresh directory.
class MenuFlowTest : public ::testing::Test {
protected:
    // Device path and ad network are set before StartApp builds anything. The base path is reset
    // here and in the destructor, so a directory used by one test does not carry over to the next.
    MenuFlowTest() {
        services.device.applicationDataPath = _root.path();
        platform::Engine().ads = &network;
        ApolicationData::ResetBasePathForTesting();
    }
    ~MenuFlowTest() override { ApolicationData::ResetBasePathForTesting(); }

    // The language is set before the build, because the scene's texts are made from it.
    void StartApp(platform::SystemLanguage language = platform::SystemLanguage::English) {
        services.device.language = language;
        app::BuildAppScene(scene);
        runner.Step();
    }

    // A reference cannot stand for a missing object, so the name is reported and an exception ends
    // the test. Otherwise the callers would go on to use a null pointer.
    GameObject& Object(const std::string& name) const {
        GameObject* found = scene.Find(name);
        EXPECT_NE(found, nullptr) << name;
        if (found == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *found;
    }
    std::string TextOf(const std::string& name) const {
        return Object(name).GetComponent<platform::Text>()->text();
    }
    float Alpha(const std::string& name) const { return platform::UIGroup::EffectiveAlpha(Object(name)); }
    bool Interactable(const std::string& name) const {
        return Object(name).GetComponent<platform::Button>()->IsInteractable();
    }
    float Fill(const std::string& name) const {
        return Object(name).GetComponent<platform::Image>()->fillAmount();
    }
    GradeData& Records() const { return *Object("GradeData").GetComponent<GradeData>(); }
    AddSubQuestions::AddSubQuestionsWindow& AddSubRun() const {
        return *Object("AddSubQuestionsWindow").GetComponent<AddSubQuestions::AddSubQuestionsWindow>();
    }
    // A failed assertion leaves this helper only; the test goes on with its next line.
    void Tap(const std::string& name) { ASSERT_TRUE(runner.Tap(name)) << name; }

    /// Taps start and lets the add/subtract test run out of time, then closes its result window.
    void TakeTimedOutAddSubTest() {
        Tap("AddSubStartButton");
        // Stops here when the start was refused, instead of running ten minutes for a test that
        // never began.
        ASSERT_EQ(Alpha("SelectMenuWindow"), 0.0F);
        // The second argument makes the steps half a second long, so the whole wait takes about
        // 1210 of them.
        runner.RunFor(605.0F, 0.5F); // Ready count-down, ten minutes, the pause after the time-out.
        runner.RunFor(8.0F);         // The pop-up opens and checks its rows.
        // Checked before the tap, so a result window that is not ready shows up here and not as a
        // puzzling failure later.
        ASSERT_TRUE(Interactable("AddSubResultCloseButton"));
        Tap("AddSubResultCloseButton");
        runner.RunFor(1.0F);
    }

    // The directory goes last, after the scene that writes into it.
    testing_support::TemporaryDirectory _root{"soroban-menu"};
    // Members are destroyed in reverse order, so the runner and the scene go before the services
    // and the ad network they use.
    platform::FakeServices services;
    platform::FakeAdNetwork network;
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

TEST_F(MenuFlowTest, TheMenuSpeaksTheSystemLanguage) {
    struct Case {
        platform::SystemLanguage language;
        const char *caption, *addSub, *multi, *div, *start;
    };
    for (const Case c :
         {Case{platform::SystemLanguage::Japanese, "あなたは級未取得です", "1桁 8行 × 10問 10  分",
               "答えの桁数3桁 × 10問   5 分", "割られる数が最大4桁 × 10問   5 分", "スタート"},
          Case{platform::SystemLanguage::English, "You have no grade yet",
               "1 Digit  8 Lines ×  10 Questions  in  10 min",
               "The answer is 3 digits × 10 Questions  in  5 min",
               "The dividend is MAX 4 digits × 10 Questions  in  5 min", "Start"}}) {
        // Each language gets a scene of its own, and the fixture's scene stays unbuilt in this
        // test. The base path is reset for each one too.
        platform::Scene fresh;
        services.device.language = c.language;
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(fresh);
        // A temporary runner is enough: after one step the texts are set, and they live in the
        // scene.
        headless::HeadlessRunner(fresh).Step();
        const auto text = [&fresh](const char* name) {
            return fresh.Find(name)->GetComponent<platform::Text>()->text();
        };
        EXPECT_EQ(text("AddSubGradeText"), c.caption);
        EXPECT_EQ(text("AddSubGradeExplainText"), c.addSub);
        EXPECT_EQ(text("MultiGradeExplainText"), c.multi);
        EXPECT_EQ(text("DivGradeExplainText"), c.div);
        EXPECT_EQ(text("AddSubStartButtonText"), c.start);
    }
}

TEST_F(MenuFlowTest, GradeFourIsRefusedUntilGradeFiveIsPassed) {
    StartApp();
    EXPECT_EQ(Alpha("AddSubSettingWindow"), 1.0F);
    EXPECT_EQ(Alpha("MultiSettingWindow"), 0.0F);
    Tap("AddSubGradeButton4");
    EXPECT_EQ(TextOf("AddSubWarningText"), "4th Grade and above cannot be skipped.\r\nTo take the 4th "
                                           "grade,\r\nyou need to pass the 5th grade.");
    EXPECT_EQ(Alpha("AddSubWarningText"), 1.0F);
    EXPECT_EQ(Alpha("AddSubPassTestScoreText"), 0.0F);
    EXPECT_FALSE(Interactable("AddSubStartButton"));
    EXPECT_LT(Alpha("AddSubStartButton"), 1.0F); // Shown faded.
    // Tap asserts that the button was hit, and a hit counts even on a disabled button. The refusal
    // shows in the menu still being up and in the grade of the run still being 0.
    Tap("AddSubStartButton");
    EXPECT_EQ(Alpha("SelectMenuWindow"), 1.0F);
    EXPECT_EQ(AddSubRun().grade(), 0);

    // The stars go straight into the records for kind 0, grade 5, without any test being taken.
    for (int i = 0; i < GradeData::STARS_TO_PASS; ++i) {
        Records().AddGradeStar(0, 5);
    }
    // Grade 4 is already the chosen one, so going to 5 and back makes the window check it again
    // against the new stars.
    Tap("AddSubGradeButton5");
    Tap("AddSubGradeButton4");
    EXPECT_TRUE(Interactable("AddSubStartButton"));
    EXPECT_EQ(Alpha("AddSubWarningText"), 0.0F);
    EXPECT_EQ(Alpha("AddSubPassTestScoreText"), 1.0F);

    // The multiplication window keeps its own records: grade 4 is still refused there.
    Tap("MultiTab");
    EXPECT_EQ(Alpha("MultiSettingWindow"), 1.0F);
    EXPECT_EQ(Alpha("AddSubSettingWindow"), 0.0F);
    Tap("MultiGradeButton4");
    EXPECT_FALSE(Interactable("MultiStartButton"));
}

TEST_F(MenuFlowTest, StarsFillAFifthOfASecondEach) {
    StartApp();
    Records().AddGradeStar(0, 9);
    Records().AddGradeStar(0, 9);
    Tap("AddSubGradeButton9");
    float elapsed = 0.0F;
    float firstFull = -1.0F;
    float secondFull = -1.0F;
    // The one second limit ends the loop when a star never fills. Its time then stays at -1 and
    // the checks below fail.
    while (elapsed < 1.0F && secondFull < 0.0F) {
        runner.Step();
        elapsed += headless::HeadlessRunner::FRAME_TIME;
        if (firstFull < 0.0F && Fill("AddSubStar0") >= 1.0F) {
            firstFull = elapsed;
            // The stars fill one after the other: the second must still be empty when the first is
            // full.
            EXPECT_EQ(Fill("AddSubStar1"), 0.0F);
        }
        if (secondFull < 0.0F && Fill("AddSubStar1") >= 1.0F) {
            secondFull = elapsed;
        }
    }
    // Full at about 0.2 and 0.4 seconds. The later star is allowed twice the difference, as time
    // is counted in whole frames.
    EXPECT_NEAR(firstFull, 0.2F, 0.02F);
    EXPECT_NEAR(secondFull, 0.4F, 0.04F);
    runner.RunFor(0.5F);
    // Two stars were earned, so the third must still be empty half a second later.
    EXPECT_EQ(Fill("AddSubStar2"), 0.0F);
}

TEST_F(MenuFlowTest, TheFourthRationedTestOfADayOpensTheNoticeAndARewardLiftsTheQuota) {
    StartApp();
    Tap("AddSubGradeButton8");
    for (int test = 0; test < 3; ++test) {
        // Adds the number of the round to failures reported from inside the helper.
        SCOPED_TRACE(test);
        TakeTimedOutAddSubTest();
        EXPECT_EQ(Alpha("SelectMenuWindow"), 1.0F);
    }
    Tap("AddSubStartButton");
    EXPECT_EQ(Alpha("SelectMenuWindow"), 1.0F); // No test: the notice instead.
    runner.RunFor(1.0F);
    EXPECT_EQ(Alpha("RewardDialog"), 1.0F);
    EXPECT_EQ(Alpha("RewardNoticeBackGround"), 1.0F);

    // From here the test plays the network's part: it completes the load, grants the reward and
    // closes the advert, in that order. The notice waits in between.
    ASSERT_TRUE(network.CompleteLoad(AdFormat::Rewarded));
    Tap("RewardShowButton");
    EXPECT_TRUE(Object("RewardNoticeWindow").GetComponent<RewardNoticeWindow>()->IsWaitingRewarded());
    runner.RunFor(1.0F);
    network.EarnReward();
    network.Close(AdFormat::Rewarded);
    runner.Step();
    EXPECT_EQ(Alpha("RewardedDialog"), 1.0F);
    Tap("RewardNoticeCloseButton");
    runner.RunFor(1.0F);
    EXPECT_EQ(Alpha("RewardNoticeBackGround"), 0.0F);

    // The same button that opened the notice must now start a test.
    Tap("AddSubStartButton");
    EXPECT_EQ(Alpha("SelectMenuWindow"), 0.0F);
    EXPECT_EQ(AddSubRun().grade(), 8);
}

TEST_F(MenuFlowTest, FromTheMenuThroughATestAndItsResultsBackToTheMenu) {
    StartApp();
    EXPECT_EQ(Fill("AddSubStar0"), 0.0F);
    Tap("AddSubStartButton");
    EXPECT_EQ(Alpha("SelectMenuWindow"), 0.0F);
    EXPECT_FALSE(Interactable("SettingButton")); // Locked while the test runs.
    runner.RunFor(4.0F);                         // The ready count-down and the abacus's clearing.

    auto* soroban = Object("Soroban").GetComponent<Soroban>();
    const auto& asked = AddSubRun().doQuestionList();
    ASSERT_EQ(asked.size(), 10U);
    // The reference to the question list was taken after the start, so it shows the questions of
    // this run.
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const int sum = std::accumulate(asked[i].question.begin(), asked[i].question.end(), 0);
        // AddValue adds to what the abacus already shows, so the check below also proves that it
        // was cleared after the last answer. With 12 left standing, a sum of 30 would read 42.
        soroban->AddValue(sum, 0.0F);
        runner.RunFor(0.2F);
        ASSERT_EQ(soroban->GetValue(), sum) << i;
        // Tapping the answer area hands in the value now on the abacus.
        Tap("AddSubAnswerArea");
        runner.Step();
    }
    runner.RunFor(8.0F);
    EXPECT_EQ(TextOf("AddSubResultTestResultText"), "Pass!(10/10)");
    EXPECT_EQ(Records().GetGradeStar(0, 10), 1);

    Tap("AddSubResultCloseButton");
    runner.RunFor(1.0F);
    EXPECT_EQ(Alpha("SelectMenuWindow"), 1.0F);
    EXPECT_TRUE(Interactable("SettingButton"));
    EXPECT_EQ(Fill("AddSubStar0"), 1.0F); // Refreshed from the new record.
    EXPECT_EQ(Fill("AddSubStar1"), 0.0F);
}

TEST_F(MenuFlowTest, TheMultiplicationSwitchChoosesAnswersFromTheAbacus) {
    StartApp();
    auto* area = Object("MultiAnswerArea").GetComponent<AnswerArea>();
    Tap("MultiTab");
    Tap("MultiStartButton");
    EXPECT_FALSE(area->isSorobanInput()); // Off at first: typed on the keypad.
    // Ends the run and brings the menu back by direct calls, without the quit confirmation.
    Object("MultiQuestionsWindow").GetComponent<MultiQuestions::MultiQuestionsWindow>()->CloseWindow();
    Object("SelectMenuWindow").GetComponent<SelectMenuWindow>()->OpenWindow();

    // Emptied so that the list holds just what the switch plays.
    services.audio.played.clear();
    Tap("MultiAutoInputSwitch");
    EXPECT_EQ(services.audio.played, std::vector<int>{2});
    Tap("MultiStartButton");
    // Read after the start, because the switch in the menu has to reach the answer area of the
    // run.
    EXPECT_TRUE(area->isSorobanInput());
}

TEST_F(MenuFlowTest, TheSettingsMenuUnfoldsAndItsClosingRerunsTheChecks) {
    StartApp();
    // The menu folds by its vertical scale: 0 is closed and 1 is fully open.
    EXPECT_EQ(Object("SettingMenuWindow").transform().localScale().y, 0.0F);
    Tap("SettingButton");
    runner.RunFor(0.5F);
    EXPECT_EQ(Object("SettingMenuWindow").transform().localScale().y, 1.0F);
    EXPECT_EQ(Alpha("SettingMenuButtons"), 1.0F);
    EXPECT_FALSE(platform::UIGroup::EffectiveBlocksRaycasts(Object("SettingButton"))); // Deaf while open.

    Tap("SettingMenuCloseButton");
    runner.RunFor(0.5F);
    EXPECT_EQ(Object("SettingMenuWindow").transform().localScale().y, 0.0F);
    EXPECT_TRUE(platform::UIGroup::EffectiveBlocksRaycasts(Object("SettingButton")));
    Tap("AddSubGradeButton7"); // The test menu takes taps again.
    // The menu first shows grade 10, which has "1 Digit", so finding "2 Digits" means the tap on
    // grade 7 got through.
    EXPECT_NE(TextOf("AddSubGradeExplainText").find("2 Digits"), std::string::npos);
}

TEST_F(MenuFlowTest, TheSettingsButtonLooksDisabledWhileItsMenuIsOpen) {
    StartApp();
    ASSERT_EQ(Alpha("SettingButton"), 1.0F);
    Tap("SettingButton");
    runner.RunFor(0.5F);
    EXPECT_FALSE(Interactable("SettingButton"));
    EXPECT_LT(Alpha("SettingButton"), 1.0F);

    Tap("SettingMenuCloseButton");
    runner.RunFor(0.5F);
    EXPECT_TRUE(Interactable("SettingButton"));
    EXPECT_EQ(Alpha("SettingButton"), 1.0F);

    // A test locks the same button, and gives it back when it ends.
    Tap("AddSubStartButton");
    runner.Step();
    EXPECT_FALSE(Interactable("SettingButton"));
    // Closes the run directly; the button must come back without any result window.
    AddSubRun().CloseWindow();
    runner.Step();
    EXPECT_TRUE(Interactable("SettingButton"));
    EXPECT_EQ(Alpha("SettingButton"), 1.0F);
}

/// The same scene on the desktop's own placeholder ad network, as the window runs it.
class LocalAdvertFlowTest : public MenuFlowTest {
protected:
    // The base constructor has already set the fake network, so it is taken away again here,
    // before StartApp builds the scene.
    LocalAdvertFlowTest() { platform::Engine().ads = nullptr; }

    /// Starts a grade 8 test from its button and comes back to the menu at once; true when it started.
    bool StartAndLeave() {
        // A start is recognised by the menu having vanished right after the tap, so that is read
        // before the menu is reopened. The grade must be chosen beforehand. Leaving at once still
        // uses up one of the day's tests, since the quota counts starts.
        Tap("AddSubStartButton");
        const bool started = Alpha("SelectMenuWindow") == 0.0F;
        AddSubRun().CloseWindow();
        Object("SelectMenuWindow").GetComponent<SelectMenuWindow>()->OpenWindow();
        runner.RunFor(0.6F); // Lets a notice finish opening.
        return started;
    }
    void CloseNotice() {
        Tap("RewardNoticeCloseButton");
        runner.RunFor(1.0F);
    }
};

TEST_F(LocalAdvertFlowTest, TheLocalAdvertLiftsTheQuotaForADay) {
    StartApp();
    Tap("AddSubGradeButton8");
    for (int test = 0; test < 3; ++test) {
        ASSERT_TRUE(StartAndLeave()) << test;
    }
    // The fourth start of the day is refused, and the helper's wait leaves the notice open for the
    // checks that follow.
    ASSERT_FALSE(StartAndLeave());
    EXPECT_EQ(Alpha("RewardDialog"), 1.0F);

    Tap("RewardShowButton");
    runner.RunFor(1.0F);
    ASSERT_EQ(Alpha("AdFullScreen"), 1.0F); // The placeholder advert covers the screen.
    runner.RunFor(5.5F);                    // Its count-down to the reward.
    Tap("AdClose");
    runner.RunFor(0.5F);
    EXPECT_EQ(Alpha("AdFullScreen"), 0.0F);
    EXPECT_EQ(Alpha("RewardedDialog"), 1.0F);
    CloseNotice();

    // 23 hours on, the reward still holds, so four tests may start, one more than a day allows
    // without it.
    services.clock.now = services.clock.now.AddTicks(23 * platform::DateTime::TICKS_PER_HOUR);
    for (int test = 0; test < 4; ++test) {
        EXPECT_TRUE(StartAndLeave()) << "during the reward, test " << test;
    }
    // Now 25 hours after the reward, past its end. Three tests start and the fourth is refused
    // again.
    services.clock.now = services.clock.now.AddTicks(2 * platform::DateTime::TICKS_PER_HOUR);
    for (int test = 0; test < 3; ++test) {
        EXPECT_TRUE(StartAndLeave()) << "after the reward, test " << test;
    }
    EXPECT_FALSE(StartAndLeave()); // Counted again from the end of the reward.
}

} // namespace
