/*
 * Runs the result pop-up from filling its rows to sending a wrong question back for a retry.
 * PreviewResults and PreviewRetryResults write the rows and set where the check begins and how
 * many rows it covers, but the check waits for OnOpenedPopUpWindow. Update then walks from row to
 * row as the marks finish, and EndCheckRun unlocks the close button and announces a newly passed
 * grade. The grade records change already while the rows are filled, so the outcome does not
 * depend on the marks being played through.
 */
#include "grading/ResultWindow.h"

#include "ads/AdmobMng.h"
#include "grading/GradeData.h"
#include "grading/ResultItem.h"
#include "platform/Color.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "questions/IRetryQuestion.h"
#include "ui/LocalityController.h"
#include "ui/PopupWindow.h"
#include "ui/SetShownIfPresent.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr platform::Color RESULT_MARK_COLOR{1.0F, 0.0F, 0.0F, 1.0F};
constexpr platform::Color RETRY_MARK_COLOR = platform::Color32{0, 255, 255, 255}.ToColor();

void ShowText(platform::GameObject* object, std::string_view text) {
    if (object == nullptr) {
        return;
    }
    if (auto* label = object->GetComponent<platform::Text>()) {
        label->SetText(text);
    }
}

} // namespace

void ResultWindow::Update() {
    if (!_isChecking) {
        return;
    }
    // A row that has no object or component counts as finished, so a gap in the table cannot stall
    // the run.
    if (const ResultItem* item = ItemAt(_playingIndex); item != nullptr && item->IsPlaying()) {
        return;
    }
    const int count = _playcount;
    _playcount = count - 1;
    _playingIndex += 1;
    // count still includes the row just finished. With 3 rows, the first two finishes find 3 and 2
    // and start the next row; the third finds 1 and ends the run.
    if (count <= 1) {
        EndCheckRun();
    } else {
        StartCheck(_playingIndex);
    }
}

void ResultWindow::PreviewResults(int grade, const std::vector<DoQuestionList>& qlist) {
    _okCount = 0;
    OpenPopup();
    const int rows = static_cast<int>(std::min(qlist.size(), ResultItems.size()));
    for (int i = 0; i < rows; ++i) {
        ResultItem* item = ItemAt(i);
        if (item == nullptr) {
            continue;
        }
        const DoQuestionList& asked = qlist[static_cast<std::size_t>(i)];
        const bool correct = item->SetQuestion(asked.question, asked.answer);
        if (correct) {
            _okCount += 1;
        }
        item->SetRetryEnable(!correct);
        // Set on each fill, because a retry leaves its row in the other colour.
        item->SetColor(RESULT_MARK_COLOR);
    }
    // Rows left over from an earlier, longer result must not offer a retry of a question this list lacks.
    for (int i = rows; i < static_cast<int>(ResultItems.size()); ++i) {
        if (ResultItem* item = ItemAt(i)) {
            item->SetRetryEnable(false);
        }
    }
    // Has to be set before FitRows, which measures just this many rows; rows past it may still
    // hold the texts of an earlier result.
    _questionCount = rows;
    FitRows();
    LockCloseButton(true);
    _playcount = rows;
    _playingIndex = 0;

    // A grade left over from an abandoned check run must not be announced at the end of this one.
    _passedGrade = 0;
    if (GradeData != nullptr) {
        // The leading :: names the class, since inside this window plain GradeData is the member
        // object.
        if (auto* records = GradeData->GetComponent<::GradeData>()) {
            // Read before the star is added, because only the change from not passed to passed is
            // announced. A further good result in a grade already passed raises no event.
            const bool passedBefore = records->IsGradePassed(_testKind, grade);
            if (_okCount >= PASS_SCORE) {
                records->AddGradeStar(_testKind, grade);
            } else {
                records->ResetGradeStar(_testKind, grade);
            }
            if (!passedBefore && records->IsGradePassed(_testKind, grade)) {
                _passedGrade = grade;
            }
        }
    }
    setComment(_okCount);
    SetShownIfPresent(ResultTitleText, true);
    SetShownIfPresent(CommentArea, false);
}

void ResultWindow::PreviewRetryResults(const std::vector<DoQuestionList>& qlist, int index) {
    OpenPopup();
    // The index is tested against the list here and against the table in ItemAt, so a single null
    // stands for a miss in either.
    ResultItem* item = index >= 0 && static_cast<std::size_t>(index) < qlist.size() ? ItemAt(index) : nullptr;
    if (item != nullptr) {
        const DoQuestionList& asked = qlist[static_cast<std::size_t>(index)];
        item->SetRetryEnable(!item->SetQuestion(asked.question, asked.answer));
        item->SetColor(RETRY_MARK_COLOR);
        // The new answer may be wider or narrower than the old one, so the shared size is worked
        // out again for the rows of the whole result.
        FitRows();
    }
    LockCloseButton(true);
    // A run of one row, or of none when the index names no row; the opened event then ends the run
    // at once.
    _playcount = item != nullptr ? 1 : 0;
    _playingIndex = item != nullptr ? index : 0;
}

void ResultWindow::OnOpenedPopUpWindow() {
    _awaitingOpen = false;
    // An empty run has to be ended here: Update does nothing until _isChecking is set, so the
    // close button would stay locked.
    if (_playcount <= 0 || ItemAt(_playingIndex) == nullptr) {
        EndCheckRun();
        return;
    }
    // The first mark must be running by the time Update looks at the row, since a row at rest is
    // taken as finished and skipped.
    StartCheck(_playingIndex);
    _isChecking = true;
}

void ResultWindow::OnCloseWindow() {
    RemoveAdverts();
    if (auto* popup = gameObject().GetComponent<PopupWindow>()) {
        popup->CloseWindow();
    }
}

void ResultWindow::OnClickRetryItem(int questionindex) {
    // _awaitingOpen covers the time between filling and opening, when _isChecking is still false
    // but the marks have yet to show.
    if (_isChecking || _awaitingOpen || questionindex < 0 || questionindex >= _questionCount) {
        return;
    }
    RemoveAdverts();
    if (auto* popup = gameObject().GetComponent<PopupWindow>()) {
        popup->CloseWindow();
    }
    platform::GameObject* run = QuestionsWindowObject();
    if (auto* retry = platform::ComponentOf<IRetryQuestion>(run)) {
        retry->StartRetryQuestion(questionindex);
    }
}

void ResultWindow::setComment(int score) {
    const bool japanese = LocalityController::IsJapaneseFor(*this);
    // The comment and the verdict use different limits: a score of 8 or 9 passes and still gets
    // the hint about trying wrong questions again.
    if (score == QUESTION_COUNT) {
        ShowText(CommentsText, japanese ? "全問正解！" : "All questions correct!");
    } else {
        ShowText(CommentsText, japanese ? "表の間違えた問題をタップすれば、もう一度やり直すことができます。"
                                        : "You can try again by tapping the wrong question in the table.");
    }
    std::string result =
        score >= PASS_SCORE ? (japanese ? "合格！" : "Pass!") : (japanese ? "不合格！" : "Failure!");
    result += "(" + std::to_string(score) + "/10)";
    ShowText(TestResultText, result);
}

ResultItem* ResultWindow::ItemAt(int row) const {
    // An index out of range and an empty entry both give null, so callers need one test for "no
    // such row".
    if (row < 0 || static_cast<std::size_t>(row) >= ResultItems.size()) {
        return nullptr;
    }
    platform::GameObject* object = ResultItems[static_cast<std::size_t>(row)];
    return object != nullptr ? ItemOf(*object) : nullptr;
}

void ResultWindow::FitRows() {
    // Two passes, because the widest texts must be known before any row is sized; otherwise a row
    // could get a larger font than the wider ones after it.
    float questionEms = 0.0F;
    float answerEms = 0.0F;
    for (int i = 0; i < _questionCount; ++i) {
        // A time-out's words are not a number: they fit on their own and size no other row.
        if (const ResultItem* item = ItemAt(i)) {
            questionEms = std::max(questionEms, item->QuestionEms());
            // When all answers are time-outs this stays 0, which FittingSize takes as no shared
            // width limit, and each text is then fitted by its own width.
            answerEms = item->answer() == -1 ? answerEms : std::max(answerEms, item->AnswerEms());
        }
    }
    for (int i = 0; i < _questionCount; ++i) {
        if (ResultItem* item = ItemAt(i)) {
            item->FitTexts(questionEms, answerEms);
        }
    }
}

void ResultWindow::OpenPopup() {
    // A new fill abandons any check run still under way; the opened event starts the next one.
    _isChecking = false;
    _awaitingOpen = true;
    if (auto* popup = gameObject().GetComponent<PopupWindow>()) {
        popup->OpenWindow();
    }
}

void ResultWindow::LockCloseButton(bool locked) {
    if (CloseButton == nullptr) {
        return;
    }
    if (auto* button = CloseButton->GetComponent<platform::Button>()) {
        button->interactable = !locked;
    }
}

void ResultWindow::StartCheck(int row) {
    if (ResultItem* item = ItemAt(row)) {
        item->StartAnswerCheck();
    }
}

void ResultWindow::EndCheckRun() {
    _isChecking = false;
    LockCloseButton(false);
    SetShownIfPresent(ResultTitleText, false);
    SetShownIfPresent(CommentArea, true);
    if (_passedGrade > 0) {
        // Copied and cleared before the event, so that a listener that fills a new result does not
        // have its grade wiped afterwards, and the same grade is not announced twice.
        const int passed = _passedGrade;
        _passedGrade = 0;
        _onGradePassedEvent.Invoke(passed);
    }
}

void ResultWindow::RemoveAdverts() {
    if (AdmobMng == nullptr) {
        return;
    }
    if (auto* adverts = AdmobMng->GetComponent<AdmobControl::AdmobMng>()) {
        adverts->DestoryAd();
    }
}
