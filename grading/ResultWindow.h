#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "questions/DoQuestionList.h"
#include "questions/IResultPreview.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class ResultItem;

/// The result pop-up of a test: fills its rows at once, records the grade outcome at once (a star
/// for 8 or more correct out of 10, otherwise the grade's stars are cleared), and once the pop-up
/// has opened checks the rows one after another; the close button stays locked until the last row
/// is done. A tap on a wrong row closes the window and hands that question to the test run for a
/// retry, whose answer comes back through PreviewRetryResults.
///
/// Rows are reached by index only within both the question list and ResultItems: questions beyond
/// the rows are not shown, and a list or retry index that names no row gives a check run of none.
/// The test kinds differ in their kind index, their row component and the test run they retry with.
class ResultWindow : public platform::Component, public IResultPreview {
public:
    /// Raised with the grade when a full result has passed it (its third star in a row), once that
    /// result's check run is over.
    using OnGradePassedEvent = platform::Event<int>;

    /// The table rows in display order, each with the kind's row component.
    std::vector<platform::GameObject*> ResultItems;
    /// Holds a platform::Button; not interactable while rows are under check.
    platform::GameObject* CloseButton = nullptr;
    platform::GameObject* AdmobMng = nullptr;
    platform::GameObject* GradeData = nullptr;
    platform::GameObject* CommentsText = nullptr;
    platform::GameObject* TestResultText = nullptr;
    platform::GameObject* ResultTitleText = nullptr;
    platform::GameObject* CommentArea = nullptr;

private:
    int _okCount = 0;
    int _playcount = 0;
    int _playingIndex = 0;
    bool _isChecking = false;
    /// Filled but not yet opened: the check has not begun, so taps on rows are not taken yet.
    bool _awaitingOpen = false;
    /// Rows filled by the last full result; retries outside them are ignored.
    int _questionCount = 0;
    /// The grade the last full result passed, until its check run is over; 0 for none.
    int _passedGrade = 0;
    OnGradePassedEvent _onGradePassedEvent;

public:
    static constexpr int PASS_SCORE = 8;
    static constexpr int QUESTION_COUNT = 10;

    void Update() override;
    bool AtRest() const override { return !_isChecking; }

    /// Shows a full result and records the grade's outcome (grade 1..10) before any mark shows.
    void PreviewResults(int grade, const std::vector<DoQuestionList>& qlist) override;
    /// Shows question `index` of the list alone, in cyan; the score and the records stay as they are.
    void PreviewRetryResults(const std::vector<DoQuestionList>& qlist, int index) override;
    /// The pop-up has opened: the check run begins.
    void OnOpenedPopUpWindow();
    /// Removes the adverts and closes the pop-up.
    void OnCloseWindow();
    /// A row's tap: ignored while the rows are under check, otherwise starts a retry of that question.
    void OnClickRetryItem(int questionindex);
    /// Writes the comment and the "Pass!(8/10)" line (「合格！(8/10)」) in the current language.
    void setComment(int score);

    platform::EventSink<int> onGradePassedEvent() { return platform::EventSink{_onGradePassedEvent}; }
    int okCount() const { return _okCount; }
    bool isChecking() const { return _isChecking; }
    int playingIndex() const { return _playingIndex; }

protected:
    explicit ResultWindow(int testKind) : _testKind(testKind) {}

    /// The kind's row component on a row object, or null.
    virtual ResultItem* ItemOf(platform::GameObject& row) const = 0;
    /// The object holding the kind's test run.
    virtual platform::GameObject* QuestionsWindowObject() const = 0;

private:
    ResultItem* ItemAt(int row) const;
    /// Sizes every shown row's texts for the widest question and answer among them.
    void FitRows();
    void OpenPopup();
    void LockCloseButton(bool locked);
    void StartCheck(int row);
    void EndCheckRun();
    void RemoveAdverts();

    const int _testKind;
};
