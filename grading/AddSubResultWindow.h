#pragma once

#include "grading/ResultWindow.h"

/// The add/subtract result window: test kind 0, rows of AddSubResultItem, retries through the
/// AddSubQuestionsWindow test run.
class AddSubResultWindow : public ResultWindow {
public:
    /// Holds the test run, which implements IRetryQuestion.
    platform::GameObject* AddSubQuestionsWindow = nullptr;

    AddSubResultWindow() : ResultWindow(0) {}

protected:
    ResultItem* ItemOf(platform::GameObject& row) const override;
    platform::GameObject* QuestionsWindowObject() const override { return AddSubQuestionsWindow; }
};
