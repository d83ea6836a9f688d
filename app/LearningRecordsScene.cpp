/*
 * Creates the mistake notebook and the test history and subscribes them to the test runs' events.
 * A finished test goes to both, while a retried question goes to the notebook alone. The runs must
 * exist beforehand, since one that is null here is skipped and never recorded.
 */
#include "app/LearningRecordsScene.h"

#include "app/TestRunScene.h"
#include "grading/MistakeNotebook.h"
#include "grading/RightAnswer.h"
#include "grading/TestHistory.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"

namespace app {

LearningRecords BuildLearningRecords(platform::Scene& scene, const TestRunObjects& runs) {
    LearningRecords made;
    made.notebook = &scene.CreateObject("MistakeNotebook").AddComponent<MistakeNotebook>();
    made.history = &scene.CreateObject("TestHistory").AddComponent<TestHistory>();

    const std::array<TestRun*, TEST_KIND_COUNT> byKind = runs.byKind();
    // The index is also the kind stored with each record, so it must keep matching the order of
    // byKind().
    for (int kind = 0; kind < TEST_KIND_COUNT; ++kind) {
        TestRun* run = byKind[static_cast<std::size_t>(kind)];
        if (run == nullptr) {
            continue;
        }
        // The handlers copy the struct of pointers, because the local one is gone once this
        // function returns.
        run->onShowedResultsEvent().AddListener(
            [made, kind](int grade, const std::vector<DoQuestionList>& questions, int seconds) {
                made.notebook->RecordTest(kind, grade, questions);
                made.history->RecordTest(kind, grade, CountRight(kind, questions), seconds);
            });
        run->onAnsweredRetryEvent().AddListener([made, kind](const DoQuestionList& asked) {
            made.notebook->RecordAnswerAgain(kind, asked.question, asked.answer);
        });
    }
    return made;
}

} // namespace app
