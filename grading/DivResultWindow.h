#pragma once

#include "grading/ResultWindow.h"

/// The division result window: test kind 2, rows of DivResultItem, retries through the DivQuestionWindow test
/// run.
class DivResultWindow : public ResultWindow {
public:
    /// Holds the test run, which implements IRetryQuestion.
    platform::GameObject* QuestionsWindow = nullptr;

    DivResultWindow() : ResultWindow(2) {}

protected:
    ResultItem* ItemOf(platform::GameObject& row) const override;
    platform::GameObject* QuestionsWindowObject() const override { return QuestionsWindow; }
};
