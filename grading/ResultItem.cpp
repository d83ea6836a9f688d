/*
 * Fills one row of a result table and animates the mark that judges its answer. SetQuestion stores
 * the given and the correct answer, StartAnswerCheck later compares them and raises one of three
 * playing flags, and Update grows the images that belong to that flag until StepMark drops it. The
 * flags share one elapsed time, so no more than one may be up at once. FitTexts measures the texts
 * that SetQuestion wrote and so has to come after it.
 */
#include "grading/ResultItem.h"

#include "grading/TextEms.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "ui/LocalityController.h"
#include "ui/NumberFormat.h"
#include "ui/TimeUpText.h"

#include <algorithm>

namespace {

// A missing object, or one without an Image, is passed over, so a row may lack some of its marks.
void SetFill(platform::GameObject* object, float amount) {
    if (object == nullptr) {
        return;
    }
    if (auto* image = object->GetComponent<platform::Image>()) {
        image->SetFillAmount(amount);
    }
}

void SetColorOf(platform::GameObject* object, platform::Color color) {
    if (object == nullptr) {
        return;
    }
    if (auto* image = object->GetComponent<platform::Image>()) {
        image->SetColor(color);
    }
}

platform::Text* TextOf(platform::GameObject* object) {
    return platform::ComponentOf<platform::Text>(object);
}

platform::UIRect* RectOf(platform::GameObject* object) {
    return platform::ComponentOf<platform::UIRect>(object);
}

// The strike-through reaches this far past each end of the answer, and is this thick, in ems.
constexpr float STRIKE_OVERHANG_EMS = 0.15F;
constexpr float STRIKE_THICKNESS_EMS = 0.12F;
// In the rectangle's units rather than ems, so that the line under small text does not become too
// thin.
constexpr float STRIKE_MIN_THICKNESS = 5.0F;

/// The font size that fits `ems` wide and `lines` high into the rectangle, at most `largest`.
float FittingSize(const platform::UIRect& rect, float ems, int lines, float largest) {
    float size = largest;
    // A measure of zero sets no limit on its side; FitTexts passes 0 lines to fit by width alone.
    // A rectangle 200 wide and 40 high, with 8 ems, 1 line and a largest size of 30, gives min(30,
    // 25, 40) = 25.
    if (ems > 0.0F) {
        size = std::min(size, rect.size().x / ems);
    }
    if (lines > 0) {
        size = std::min(size, rect.size().y / static_cast<float>(lines));
    }
    return size;
}

} // namespace

void ResultItem::Start() {
    // The language is asked once here; the mark then stays the same for the life of the row unless
    // OkImage is set again.
    OkImage = LocalityController::IsJapaneseFor(*this) ? MaruImage : CheckImage;
}

void ResultItem::Update() {
    if (_okResultPlaying) {
        SetFill(OkImage, StepMark(_okResultPlaying));
    }
    if (_ngResultPlaying) {
        // One step feeds both images. Calling StepMark once for each would add the frame's time
        // twice and make the mark grow at double speed.
        const float fill = StepMark(_ngResultPlaying);
        SetFill(BatsuImage, fill);
        SetFill(NgLineImage, fill);
    }
    if (_tmoResultPlaying) {
        SetFill(BatsuImage, StepMark(_tmoResultPlaying));
    }
}

// Adds the frame's time and turns the total into a share of PLAYING_TIME: 0.2 seconds of 0.5 gives
// 0.4. A PLAYING_TIME of 0 or less completes the mark at once instead of dividing by zero. The
// flag drops in the same call that returns 1, so the caller still draws the whole mark before the
// row comes to rest.
float ResultItem::StepMark(bool& playing) {
    _waittime += DeltaTime();
    float fill = PLAYING_TIME > 0.0F ? _waittime / PLAYING_TIME : 1.0F;
    if (fill >= 1.0F) {
        playing = false;
        fill = 1.0F;
    }
    return fill;
}

void ResultItem::OnPointerDown(const platform::PointerEventData& /*data*/) {
    // A tap goes through even while this row's mark is growing; ResultWindow::OnClickRetryItem is
    // where taps during a check run are turned away.
    if (_retryEnabled) {
        _onClickQuestionResultItemEvent.Invoke(QuestionIndex);
    }
}

bool ResultItem::SetQuestion(const std::vector<int>& question, int answer) {
    SetFill(OkImage, 0.0F);
    SetFill(BatsuImage, 0.0F);
    SetFill(NgLineImage, 0.0F);
    // A row filled anew shows no stale mark growing.
    _okResultPlaying = false;
    _ngResultPlaying = false;
    _tmoResultPlaying = false;

    std::string text;
    const std::optional<int> correct = WorkQuestion(question, text);
    // The flag is needed because the 0 stored for "no answer" is also a possible correct answer:
    // for 7 divided by 0, a given answer of 0 must not count as correct.
    _hasCorrectAns = correct.has_value();
    _correctAns = correct.value_or(0);
    if (platform::Text* label = TextOf(QuestionText)) {
        label->SetText(text);
    }

    _answer = answer;
    platform::Text* answerLabel = TextOf(AnswerText);
    // Decided before any comparison, because operands can truly give -1: for 3 - 4 an answer of -1
    // is still a time-out.
    if (answer == -1) {
        if (answerLabel != nullptr) {
            answerLabel->SetText(TimeUpText(LocalityController::IsJapaneseFor(*this)));
        }
        return false;
    }
    if (answerLabel != nullptr) {
        answerLabel->SetText(FormatGrouped(answer));
    }
    return _hasCorrectAns && _correctAns == answer;
}

void ResultItem::StartAnswerCheck() {
    _okResultPlaying = false;
    _ngResultPlaying = false;
    _tmoResultPlaying = false;
    // The same order of tests as in SetQuestion, so the mark agrees with the verdict returned
    // there.
    if (_answer == -1) {
        _tmoResultPlaying = true;
    } else if (_hasCorrectAns && _answer == _correctAns) {
        _okResultPlaying = true;
    } else {
        _ngResultPlaying = true;
    }
    // Without this a second check would carry on from the last one's time and show its mark whole
    // on the first frame.
    _waittime = 0.0F;
}

std::string ResultItem::TwoNumberText(std::span<const int> question, const char* sign) {
    std::string text;
    if (!question.empty()) {
        text += std::to_string(question[0]);
    }
    text += sign;
    if (question.size() >= 2) {
        text += std::to_string(question[1]);
    }
    text += "＝";
    return text;
}

void ResultItem::SetColor(platform::Color color) {
    SetColorOf(MaruImage, color);
    SetColorOf(BatsuImage, color);
    SetColorOf(CheckImage, color);
    SetColorOf(NgLineImage, color);
}

float ResultItem::QuestionEms() const {
    const platform::Text* label = TextOf(QuestionText);
    return label != nullptr ? TextEms::OfWidestLine(label->text()) : 0.0F;
}

float ResultItem::AnswerEms() const {
    const platform::Text* label = TextOf(AnswerText);
    return label != nullptr ? TextEms::OfWidestLine(label->text()) : 0.0F;
}

void ResultItem::FitTexts(float questionEms, float answerEms) {
    platform::Text* question = TextOf(QuestionText);
    platform::UIRect* questionRect = RectOf(QuestionText);
    if (QuestionFontMax > 0.0F && question != nullptr && questionRect != nullptr) {
        const float shared = FittingSize(*questionRect, questionEms, TextEms::LineCount(question->text()),
                                         QuestionFontMax);
        // The second fit can only shrink the shared size, and does so when this row's question is
        // wider than questionEms.
        question->SetFontSize(std::min(shared, FittingSize(*questionRect, QuestionEms(), 0, shared)));
    }
    platform::Text* answer = TextOf(AnswerText);
    platform::UIRect* answerRect = RectOf(AnswerText);
    if (AnswerFontMax <= 0.0F || answer == nullptr || answerRect == nullptr) {
        return;
    }
    // A time-out's words are longer than any answer: they shrink to fit without shrinking the rest.
    const float shared = FittingSize(*answerRect, answerEms, 1, AnswerFontMax);
    // With a rectangle 300 wide and high enough, a cap of 50 and a shared width of 5 ems, the rows
    // get 50; a time-out text of 10 ems drops to 30 in its own row.
    const float size = std::min(shared, FittingSize(*answerRect, AnswerEms(), 0, shared));
    answer->SetFontSize(size);

    platform::UIRect* strike = RectOf(NgLineImage);
    if (strike == nullptr) {
        return;
    }
    // The overhang counts once for each end. An answer of 3 ems at size 40 gives (3 + 0.3) * 40 =
    // 132, and a thickness of max(5, 4.8) = 5.
    const float width = (AnswerEms() + 2.0F * STRIKE_OVERHANG_EMS) * size;
    strike->SetSize({width, std::max(STRIKE_MIN_THICKNESS, STRIKE_THICKNESS_EMS * size)});
    const platform::Vector3 at = AnswerText->transform().localPosition();
    const float half = answerRect->size().x * 0.5F;
    float x = at.x;
    // Digits aligned to an edge are not centred on the label, so the line's centre moves with
    // them. For a centred rectangle at x 0 with half 100, width 132 and size 40, right alignment
    // gives 100 - 66 + 6 = 40; the line then ends at 106, its overhang of 6 past the edge. Other
    // alignments keep the label's own x.
    if (answer->alignment() == platform::TextAlignment::Right) {
        x = at.x + half - width * 0.5F + STRIKE_OVERHANG_EMS * size;
    } else if (answer->alignment() == platform::TextAlignment::Left) {
        x = at.x - half + width * 0.5F - STRIKE_OVERHANG_EMS * size;
    }
    NgLineImage->transform().SetLocalPosition({x, at.y, at.z});
}
