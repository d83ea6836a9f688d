/*
 * Plays short tests through a run and checks what arrives at its result window: the full list
 * after the last answer, or one answer with its index after a retry. BareRun supplies questions
 * directly and draws nothing, SpyPreview records the calls it receives, and RunScene joins the two
 * in a started scene. Answers enter through OnClickAnswerText, in question order.
 */
#include "questions/TestRun.h"

#include "platform/Scene.h"
#include "questions/IResultPreview.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

/// A test run with nothing to draw: its questions are given, its answers typed by the test.
class BareRun : public TestRun {
public:
    void Begin(int grade, std::vector<std::vector<int>> questions) {
        OpenRun(grade);
        BeginQuestions(std::move(questions));
    }

protected:
    platform::GameObject* AnswerAreaObject() const override { return nullptr; }
    void ShowQuestion(int /*index*/) override {}
    int AutoInputValue(const std::vector<int>& /*question*/) const override { return 0; }
    // One minute in milliseconds. The tests never step the scene, so the questions end by answers
    // and not by time.
    float TestTimeMs() const override { return 60'000.0F; }
};

/// Stands in for a result window: records what the run hands it.
class SpyPreview : public platform::Component, public IResultPreview {
public:
    int fullGrade = 0;
    std::vector<DoQuestionList> fullList;
    std::vector<int> retriedIndexes;
    std::vector<int> retriedAnswers;

    void PreviewResults(int grade, const std::vector<DoQuestionList>& qlist) override {
        fullGrade = grade;
        fullList = qlist;
    }
    void PreviewRetryResults(const std::vector<DoQuestionList>& qlist, int index) override {
        retriedIndexes.push_back(index);
        // The whole list comes in, but just the retried entry is kept. An index outside the list
        // throws here instead of reading past its end.
        retriedAnswers.push_back(qlist.at(static_cast<std::size_t>(index)).answer);
    }
};

struct RunScene {
    platform::Scene scene;
    BareRun* run = nullptr;
    SpyPreview* preview = nullptr;

    RunScene() {
        run = &scene.CreateObject("Run").AddComponent<BareRun>();
        platform::GameObject& results = scene.CreateObject("Results");
        preview = &results.AddComponent<SpyPreview>();
        // The run is given the window's object, not the preview itself, so SpyPreview has to be a
        // component on that object.
        run->ResultWindow = &results;
        scene.Start();
    }
};

TEST(TestRun, HandsTheWholeTestToItsResultPreviewAfterTheLastAnswer) {
    RunScene s;
    s.run->Begin(7, {{1, 2}, {3, 4}});
    s.run->OnClickAnswerText(3);
    // One of two questions is still open, so nothing may have been handed over yet.
    EXPECT_TRUE(s.preview->fullList.empty());
    s.run->OnClickAnswerText(8);
    EXPECT_EQ(s.preview->fullGrade, 7);
    ASSERT_EQ(s.preview->fullList.size(), 2U);
    EXPECT_EQ(s.preview->fullList[0].answer, 3);
    EXPECT_EQ(s.preview->fullList[1].answer, 8);
    EXPECT_EQ(s.preview->fullList[1].question, (std::vector<int>{3, 4}));
}

TEST(TestRun, HandsARetriedAnswerBackAloneWithItsIndex) {
    RunScene s;
    s.run->Begin(10, {{1, 2}, {3, 4}, {5, 6}});
    // 3 and 11 are the sums of their questions; the 0 for 3 + 4 is the wrong answer that the retry
    // replaces with 7.
    for (int answer : {3, 0, 11}) {
        s.run->OnClickAnswerText(answer);
    }
    // Emptied so that the last check can tell whether the retry sends the full list again.
    s.preview->fullList.clear();
    s.run->StartRetryQuestion(1);
    s.run->OnClickAnswerText(7);
    EXPECT_EQ(s.preview->retriedIndexes, (std::vector<int>{1}));
    EXPECT_EQ(s.preview->retriedAnswers, (std::vector<int>{7}));
    EXPECT_TRUE(s.preview->fullList.empty());
}

} // namespace
