#pragma once

/// What a result window asks of its test run when the user taps a wrong row: ask that one question
/// again, then hand the answer back with the window's PreviewRetryResults. The test runs implement
/// it, so that a result window can reach its run without including it.
class IRetryQuestion {
public:
    virtual ~IRetryQuestion() = default;
    virtual void StartRetryQuestion(int questionindex) = 0;
};
