/*
 * Resizes the running app and checks that what is shown stays on screen and that a test under way
 * is not disturbed. ShownOffScreen turns the screen's edges into world coordinates and lists the
 * visible images and texts that reach past them; an empty list is the goal in each arrangement.
 * The fixture starts in portrait at 720 by 1280, and Turn changes the size and steps one frame so
 * that the layout can follow. Positions and run state are read before a turn and compared after
 * it.
 */
#include "AppSceneFixture.h"
#include "abacus/Soroban.h"
#include "frontend/headless/ScreenScript.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/Timer.h"
#include "storage/SettingData.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// The names of the shown images and texts whose rectangle reaches past the screen's edge.
std::vector<std::string> ShownOffScreen(const platform::Scene& scene) {
    const platform::Camera& camera = scene.camera();
    const platform::Vector3 low = camera.ScreenToWorldPoint({0.0F, 0.0F, 0.0F});
    const platform::Vector3 high = camera.ScreenToWorldPoint(
        {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight()), 0.0F});
    // Less than a pixel's rounding.
    constexpr float SLACK = 0.5F;
    std::vector<std::string> off;
    // Objects without an image or text are skipped because their rectangles only group others and
    // may be larger than the screen; faded or inactive ones are skipped because nobody sees them.
    for (const platform::GameObject* object : scene.DrawOrder()) {
        const auto* rect = object->GetComponent<platform::UIRect>();
        const bool drawn = object->GetComponent<platform::Image>() != nullptr ||
                           object->GetComponent<platform::Text>() != nullptr;
        if (rect == nullptr || !drawn || !object->activeInHierarchy() ||
            platform::UIGroup::EffectiveAlpha(*object) <= 0.0F) {
            continue;
        }
        const auto c = rect->GetWorldCorners();
        // The lower left and upper right corners are enough for a rectangle that is not rotated.
        // If the left edge is at -360, a corner at -360.4 passes and one at -360.6 is reported.
        if (c[0].x < low.x - SLACK || c[0].y < low.y - SLACK || c[2].x > high.x + SLACK ||
            c[2].y > high.y + SLACK) {
            off.push_back(object->name());
        }
    }
    return off;
}

/// The whole app, started in portrait, turned to landscape and back in the middle of a test.
class ScreenArrangementFlowTest : public testing_support::AppSceneFixture {
protected:
    ScreenArrangementFlowTest() {
        StartApp(scene);
        runner.Resize(720, 1280);
        runner.Step();
        addSub = scene.Find("AddSubQuestionsWindow")->GetComponent<AddSubQuestions::AddSubQuestionsWindow>();
        soroban = scene.Find("Soroban")->GetComponent<Soroban>();
        // Like the other pointers here, this one belongs to the scene and is valid only as long as
        // the scene is.
        clock = addSub->Timer->GetComponent<Timer>();
    }

    // The frame after the resize is needed: without it the checks would read the old arrangement.
    void Turn(int width, int height) {
        runner.Resize(width, height);
        runner.Step();
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    AddSubQuestions::AddSubQuestionsWindow* addSub = nullptr;
    Soroban* soroban = nullptr;
    Timer* clock = nullptr;
};

TEST_F(ScreenArrangementFlowTest, EveryScreenFitsALandscapeScreen) {
    for (const headless::ScreenScript& screen : headless::ScreenScript::All()) {
        SCOPED_TRACE(std::string(screen.name));
        // Each script gets its own data folder, set before the app starts, so records left by one
        // screen cannot change the next. The folder is declared before the scene and so outlives
        // it.
        testing_support::TemporaryDirectory data{"soroban-landscape"};
        services.device.applicationDataPath = data.path();
        platform::Scene landscape;
        StartApp(landscape);
        headless::HeadlessRunner turned(landscape);
        turned.Resize(1280, 720);
        turned.Step();
        std::string error;
        ASSERT_TRUE(headless::ScreenScript::Run(turned, screen.steps, error)) << error;
        // Compared with an empty list, so that a failure prints the names of the objects that
        // stick out.
        EXPECT_EQ(ShownOffScreen(landscape), std::vector<std::string>{});
    }
}

TEST_F(ScreenArrangementFlowTest, TheMenuFitsTheScreenInBothOrientations) {
    EXPECT_EQ(ShownOffScreen(scene), std::vector<std::string>{});
    Turn(1280, 720);
    EXPECT_EQ(ShownOffScreen(scene), std::vector<std::string>{});
    // The abacus shows the rods the chosen grade needs: no warning in the menu.
    EXPECT_EQ(platform::UIGroup::EffectiveAlpha(*scene.Find("AddSubWarningText")), 0.0F);
}

TEST_F(ScreenArrangementFlowTest,
       OnATallScreenTheAbacusAndItsButtonsSitAtTheBottomAndTheRecordFitsAnyScreen) {
    auto y = [&](const char* name) {
        return scene.Find(name)->transform().position().y;
    };
    // Measured at 720 by 1280, before the turn, as the positions the tall screen is compared with.
    const float panel = y("SorobanArea");
    const float buttons = y("MainWindowButtons");
    const float menu = y("SelectMenuWindow");
    // 19.5:9: the reference's width fills the screen, which shows 1560 units of height.
    Turn(450, 975);
    // The extra height is split evenly above and below the centre, so the bottom edge moves down
    // by half of it. With a reference 1280 units high that is (1560 - 1280) / 2 = 140.
    const float drop = (1560.0F - platform::REFERENCE_SCREEN.y) / 2.0F;
    EXPECT_NEAR(y("SorobanArea"), panel - drop, 0.5F);
    EXPECT_NEAR(y("SorobanScaler1"), panel - drop, 0.5F);
    EXPECT_NEAR(y("MainWindowButtons"), buttons - drop, 0.5F);
    EXPECT_NEAR(y("ResetSorobanButton"), buttons - drop, 0.5F);
    // The menu does not follow the bottom edge; it keeps its place.
    EXPECT_FLOAT_EQ(y("SelectMenuWindow"), menu);
    EXPECT_EQ(ShownOffScreen(scene), std::vector<std::string>{});

    // The layout stored there is the one a screen of the reference's shape shows.
    ASSERT_TRUE(runner.Tap("SettingButton"));
    runner.RunFor(0.6F);
    ASSERT_TRUE(runner.Tap("LayoutMenuButton"));
    runner.RunFor(0.6F);
    ASSERT_TRUE(runner.Tap("LayoutCloseButton"));
    runner.RunFor(0.6F);
    // The stored height must leave out the drop. If it were stored with it, the abacus would sit
    // too low once the screen has the reference's shape again.
    EXPECT_NEAR(scene.Find("SettingData")->GetComponent<SettingData>()->GetLayoutSetting().sorobanPosi.y,
                panel, 0.5F);
    Turn(720, 1280);
    EXPECT_NEAR(y("SorobanArea"), panel, 0.5F);
    EXPECT_NEAR(y("MainWindowButtons"), buttons, 0.5F);
}

TEST_F(ScreenArrangementFlowTest, TurningDuringATestKeepsTheRunAndEveryObjectOnScreen) {
    struct Case {
        const char* phase;
        std::function<void()> reach;
    };
    const std::vector<Case> cases{
        {"count-down",
         [&] {
             runner.RunFor(1.0F);
         }},
        {"question",
         [&] {
             runner.RunFor(3.5F);
             ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
             // Puts a value on the abacus for the second question, so that a turn that cleared it
             // would be noticed.
             soroban->AddValue(37, 0.0F);
             runner.RunFor(0.5F);
         }},
        {"result window",
         [&] {
             runner.RunFor(3.5F);
             for (int question = 0; question < 10; ++question) {
                 ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
             }
             runner.RunFor(6.5F);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        ASSERT_TRUE(runner.Tap("AddSubStartButton"));
        c.reach();
        // The state before the turns. In phases where a value does not apply, it must simply stay
        // as it is, such as the results' alpha of 0 during a question.
        const int value = soroban->GetValue();
        const int question = addSub->nowQuestionIndex();
        const float remaining = clock->GetDownTimerRemaining();
        const bool ready = scene.Find("AddSubWaitReady")->activeInHierarchy();
        const float results = platform::UIGroup::EffectiveAlpha(*scene.Find("AddSubResultContent"));

        // Landscape first and then back to portrait, each compared with the same state from
        // before, so that small shifts cannot add up unnoticed.
        for (const platform::Vector2 size :
             {platform::Vector2{1280.0F, 720.0F}, platform::Vector2{720.0F, 1280.0F}}) {
            Turn(static_cast<int>(size.x), static_cast<int>(size.y));
            EXPECT_EQ(ShownOffScreen(scene), std::vector<std::string>{}) << size.x << "x" << size.y;
            EXPECT_EQ(addSub->nowQuestionIndex(), question);
            EXPECT_EQ(soroban->GetValue(), value);
            EXPECT_EQ(scene.Find("AddSubWaitReady")->activeInHierarchy(), ready);
            EXPECT_EQ(platform::UIGroup::EffectiveAlpha(*scene.Find("AddSubResultContent")), results);
            // At most the turn's own frame went by on the clock.
            EXPECT_GE(clock->GetDownTimerRemaining(), remaining - 40.0F);
            // The upper bound shows that a turn does not restart the clock; it also holds when the
            // clock stands still.
            EXPECT_LE(clock->GetDownTimerRemaining(), remaining);
        }
        // The test goes on in landscape: a tap hands the answer in there.
        Turn(1280, 720);
        // An alpha of 0 means the results are not open, so the run is still going and has to be
        // left by the quit button.
        if (results == 0.0F) {
            // Brings the count-down case to its first question; in the question case the test just
            // runs on.
            runner.RunFor(3.5F);
            const int before = addSub->nowQuestionIndex();
            ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
            runner.RunFor(0.5F);
            EXPECT_EQ(addSub->nowQuestionIndex(), before + 1);
            ASSERT_TRUE(runner.Tap("AddSubQuitButton"));
            runner.RunFor(0.6F);
            ASSERT_TRUE(runner.Tap("QuitTestConfirmButton"));
        } else {
            ASSERT_TRUE(runner.Tap("AddSubResultCloseButton"));
        }
        runner.RunFor(1.0F);
        // The next case starts from the menu in portrait, so the close must have finished and the
        // screen be turned back before the loop goes on.
        Turn(720, 1280);
        runner.RunFor(1.5F);
    }
}

} // namespace
