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

    TestRun* const byKind[] = {runs.addSubRun, runs.multiRun, runs.divRun};
    for (int kind = 0; kind < 3; ++kind) {
        TestRun* run = byKind[kind];
        if (run == nullptr) {
            continue;
        }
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
