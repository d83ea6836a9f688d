#pragma once

namespace platform {
class Scene;
}
class MistakeNotebook;
class TestHistory;

namespace app {

struct TestRunObjects;

/// The record owners that follow the learner beyond the grades.
struct LearningRecords {
    MistakeNotebook* notebook = nullptr;
    TestHistory* history = nullptr;
};

/// Makes "MistakeNotebook" and "TestHistory" and fills them from the three test runs: each test
/// whose results are shown adds its wrong answers to the notebook and one line to the history, and
/// a retried question answered right counts for its notebook entry.
LearningRecords BuildLearningRecords(platform::Scene& scene, const TestRunObjects& runs);

} // namespace app
