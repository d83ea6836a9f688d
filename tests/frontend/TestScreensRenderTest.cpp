/*
 * Plays the app's exercises without a window and judges the drawn picture by counting pixels of
 * certain colours inside the rectangles of named objects. A test starts a run, lets simulated time
 * pass, taps, renders, and only then counts, because counting reads the last picture rendered.
 * Times and taps go through the runner, pictures through the renderer, and both work on the one
 * scene of the fixture. Every test runs once in English and once in Japanese.
 */
#include "abacus/Soroban.h"
#include "app/AppScene.h"
#include "frontend/desktop/OffscreenRenderer.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "storage/ApolicationData.h"
#include "storage/SelectMenuWindow.h"
#include "support/TemporaryDirectory.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

using render::PixelRect;

/// The app scene drawn at the reference size while a test runs. With SOROBAN_SHOT_DIR set, every
/// test also leaves its picture there, to be looked at.
class TestScreensRenderTest : public ::testing::TestWithParam<platform::SystemLanguage> {
protected:
    // Data path and language are set before the scene is built, so that building it already meets
    // them. The camera is fitted before the first step.
    TestScreensRenderTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        services.device.applicationDataPath = directory.path();
        services.device.language = GetParam();
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        renderer.FitCamera(scene);
        runner.Step();
        // The runs are started directly here: hide the test menu as its start buttons do.
        scene.Find("SelectMenuWindow")->GetComponent<SelectMenuWindow>()->CloseWindow();
    }
    ~TestScreensRenderTest() override {
        // Runs before the members are destroyed, so the base path is reset while the temporary
        // directory still exists.
        ApolicationData::ResetBasePathForTesting();
    }

    // The object and its component must exist: neither lookup is checked, and a misspelt name ends
    // in a null dereference rather than a failed expectation.
    template <typename T> T& Component(const char* name) const {
        return *scene.Find(name)->GetComponent<T>();
    }

    /// Pixels of the named object's rectangle that satisfy `match`.
    template <typename Match> int Count(const char* name, Match match) const {
        // Corners 0 and 2 are opposite ones, enough to span the rectangle.
        const auto corners = Component<platform::UIRect>(name).GetWorldCorners();
        const PixelRect rect = render::SceneRenderer::ToPixels(scene.camera(), corners[0], corners[2]);
        int count = 0;
        // Edges are cut to whole pixels and the far one is left out: x 10.6 with width 5 covers
        // columns 10 to 14. Whatever is drawn over the object there is counted too.
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
                count += match(renderer.PixelAt(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // Renders even when no picture is to be kept, so Count after it sees the scene as it is now.
    // Without a render in between, Count would judge an older picture.
    void Shoot(const std::string& what) {
        renderer.Render(scene);
        if (const char* dir = std::getenv("SOROBAN_SHOT_DIR")) {
            const bool japanese = GetParam() == platform::SystemLanguage::Japanese;
            EXPECT_TRUE(
                renderer.WritePng(std::string(dir) + "/" + what + (japanese ? "-ja" : "-en") + ".png"));
        }
    }

    // The colour tests are loose enough for smoothed edges but do not overlap: blue separates
    // yellow (below 90) from white (above 200), green separates red from yellow, and the band's
    // red of 76 to 109 is too dark for the other three.
    static bool Yellow(const std::array<std::uint8_t, 4>& p) { return p[0] > 200 && p[1] > 180 && p[2] < 90; }
    static bool White(const std::array<std::uint8_t, 4>& p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
    /// The highlight band: faint yellow over the column's green.
    static bool Band(const std::array<std::uint8_t, 4>& p) {
        return p[0] > 75 && p[0] < 110 && p[1] > 105 && p[1] < 135 && p[2] < 65;
    }
    static bool Red(const std::array<std::uint8_t, 4>& p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; }

    // The order matters: the runner is made from the scene, so it comes after it, and the
    // directory, being first, is removed last.
    testing_support::TemporaryDirectory directory{"soroban-screens"};
    platform::FakeServices services;
    platform::Scene scene;
    desktop::OffscreenRenderer renderer{headless::HeadlessRunner::REFERENCE_WIDTH,
                                        headless::HeadlessRunner::REFERENCE_HEIGHT};
    headless::HeadlessRunner runner{scene};
};

TEST_P(TestScreensRenderTest, AnAddSubQuestionShowsItsLinesWithTheFirstHighlighted) {
    auto& run = Component<AddSubQuestions::AddSubQuestionsWindow>("AddSubQuestionsWindow");
    ASSERT_TRUE(run.StartQuestion(1));
    runner.RunFor(1.5F);
    Shoot("addsub-ready");
    EXPECT_GT(Count("AddSubWaitReadyRing", Yellow), 100); // The count-down's ring, half grown.
    EXPECT_EQ(Count("QuestionsLine10_0", Yellow), 0);    // The question waits hidden.
    // Together with the 1.5 seconds above this makes 3.2, the time the other tests also wait for
    // the count-down to pass.
    runner.RunFor(1.7F);
    Shoot("addsub-question");
    EXPECT_GT(Count("QuestionsLine10_0", Yellow), 30);
    EXPECT_EQ(Count("QuestionsLine10_1", Yellow), 0);
    EXPECT_GT(Count("QuestionsLine10_1", White), 30);
    // The line being read lies on a band of its own; the others on the bare column.
    EXPECT_GT(Count("QuestionsLine10_0", Band), 1000);
    EXPECT_EQ(Count("QuestionsLine10_1", Band), 0);
}

TEST_P(TestScreensRenderTest, TheResultsShowACrossForAWrongAnswer) {
    auto& run = Component<AddSubQuestions::AddSubQuestionsWindow>("AddSubQuestionsWindow");
    auto& soroban = Component<Soroban>("Soroban");
    ASSERT_TRUE(run.StartQuestion(7));
    runner.RunFor(3.2F);
    // Questions 2 and 6, counted from 0, get an answer that is 10 too high: a sum of 15 is entered
    // as 25. The rest are answered correctly.
    for (std::size_t i = 0; i < 10; ++i) {
        const auto& lines = run.doQuestionList()[i].question;
        const int sum = std::accumulate(lines.begin(), lines.end(), 0);
        soroban.AddValue(i == 2 || i == 6 ? sum + 10 : sum, 0.0F);
        // Lets 30 frames pass so that the entered value is in place before the answer is tapped.
        runner.Step(30);
        ASSERT_TRUE(runner.Tap("AddSubAnswerArea"));
    }
    runner.RunFor(6.5F);
    Shoot("addsub-results");
    // The wrong answer is struck through; the right one beside it is not.
    EXPECT_GT(Count("AddSubResultItem2NgLine", Red), 50);
    // Item 3 is the right answer next to the wrong item 2, so a strike drawn for every item would
    // fail here.
    EXPECT_EQ(Count("AddSubResultItem3NgLine", Red), 0);
}

TEST_P(TestScreensRenderTest, AStrikeThroughCrossesTheDrawnAnswerThroughItsMiddle) {
    auto& run = Component<MultiQuestions::MultiQuestionsWindow>("MultiQuestionsWindow");
    ASSERT_TRUE(run.StartQuestion(1, false));
    runner.RunFor(3.2F);
    // Answers 1 to all ten questions. The checks below rely on that being wrong for the first one,
    // as only then is its answer struck through.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(runner.Tap("MultiKey1"));
        ASSERT_TRUE(runner.Tap("MultiAnswerArea"));
    }
    runner.RunFor(6.5F);
    renderer.Render(scene);
    const auto corners = Component<platform::UIRect>("MultiResultItem0NgLine").GetWorldCorners();
    const PixelRect strike = render::SceneRenderer::ToPixels(scene.camera(), corners[0], corners[2]);
    const auto answerCorners = Component<platform::UIRect>("MultiResultItem0Answer").GetWorldCorners();
    const PixelRect answerBox = render::SceneRenderer::ToPixels(scene.camera(), answerCorners[0], answerCorners[2]);
    const std::string answer = Component<platform::Text>("MultiResultItem0Answer").text();
    const render::DrawList& list = renderer.drawList();
    const SDL_Rect* drawn = nullptr;
    // Finds where the answer was really drawn, which may be smaller than its rectangle. Entry i of
    // drawnLines belongs to command i of the list.
    for (std::size_t i = 0; i < list.commands().size(); ++i) {
        const render::DrawCommand& command = list.commands()[i];
        // The text alone is not enough, since all ten answers read the same. The command must also
        // start within a pixel of the answer's left edge and between its top and bottom.
        if (command.kind == render::CommandKind::Text && list.TextOf(command) == answer &&
            std::abs(command.rect.x - answerBox.x) < 1.0F && command.rect.y >= answerBox.y &&
            command.rect.y < answerBox.y + answerBox.h) {
            drawn = &renderer.drawnLines()[i];
        }
    }
    ASSERT_NE(drawn, nullptr) << "the answer " << answer << " is drawn";
    ASSERT_GT(drawn->w, 0);
    // The strike must reach from the first to the last pixel column of the drawn text, not merely
    // touch it.
    EXPECT_LE(strike.x, static_cast<float>(drawn->x));
    EXPECT_GE(strike.x + strike.w, static_cast<float>(drawn->x + drawn->w));
    const float middle = strike.y + strike.h / 2.0F;
    EXPECT_GT(middle, static_cast<float>(drawn->y) + 0.3F * static_cast<float>(drawn->h));
    EXPECT_LT(middle, static_cast<float>(drawn->y) + 0.7F * static_cast<float>(drawn->h));
    // More than a third of the strike's area must be red, so a rectangle in the right place with
    // nothing visible in it does not pass.
    EXPECT_GT(Count("MultiResultItem0NgLine", Red), static_cast<int>(strike.w * strike.h) / 3);
}

TEST_P(TestScreensRenderTest, AMultiplicationShowsItsDigitsAndTheKeypad) {
    auto& run = Component<MultiQuestions::MultiQuestionsWindow>("MultiQuestionsWindow");
    ASSERT_TRUE(run.StartQuestion(1, false));
    runner.RunFor(3.2F);
    ASSERT_TRUE(runner.Tap("MultiKey0"));
    ASSERT_TRUE(runner.Tap("MultiKey1"));
    runner.Step();
    Shoot("mul-question");
    // No key is tapped between these taps, so the questions after the first are answered without
    // typing.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(runner.Tap("MultiAnswerArea"));
    }
    runner.RunFor(6.5F);
    Shoot("mul-results");
    EXPECT_GT(Count("MultiDigit0", White), 30);                                       // The "＝".
    EXPECT_GT(Count("MultiAnswerText", [](const auto& p) { return p[0] < 90; }), 30); // "78" in dark ink.
}

INSTANTIATE_TEST_SUITE_P(Languages, TestScreensRenderTest,
                         ::testing::Values(platform::SystemLanguage::English,
                                           platform::SystemLanguage::Japanese),
                         [](const auto& info) {
                             // GoogleTest puts this text in the test's name, so it must be unique
                             // for each language and free of spaces and punctuation.
                             return info.param == platform::SystemLanguage::Japanese ? std::string("Japanese")
                                                                                     : std::string("English");
                         });

} // namespace
