#pragma once

#include "grading/ResultWindow.h"

/// The multiplication result window: test kind 1, rows of MultiResultItem, retries through the
/// MultiQuestionsWindow test run.
class MultiResultWindow : public ResultWindow {
public:
    /// Holds the test run, which implements IRetryQuestion.
    platform::GameObject* QuestionsWindow = nullptr;

    MultiResultWindow() : ResultWindow(1) {}

protected:
    ResultItem* ItemOf(platform::GameObject& row) const override;
    platform::GameObject* QuestionsWindowObject() const override { return QuestionsWindow; }
};
