#include "grading/ResultItem.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalityController.h"
#include "ui/NumberFormat.h"
#include "ui/TimeUpText.h"

namespace {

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

} // namespace

void ResultItem::Start() {
    OkImage = LocalityController::IsJapaneseFor(*this) ? MaruImage : CheckImage;
}

void ResultItem::Update() {
    if (_okResultPlaying) {
        SetFill(OkImage, StepMark(_okResultPlaying));
    }
    if (_ngResultPlaying) {
        const float fill = StepMark(_ngResultPlaying);
        SetFill(BatsuImage, fill);
        SetFill(NgLineImage, fill);
    }
    if (_tmoResultPlaying) {
        SetFill(BatsuImage, StepMark(_tmoResultPlaying));
    }
}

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
    _hasCorrectAns = correct.has_value();
    _correctAns = correct.value_or(0);
    if (platform::Text* label = TextOf(QuestionText)) {
        label->SetText(text);
    }

    _answer = answer;
    platform::Text* answerLabel = TextOf(AnswerText);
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
    if (_answer == -1) {
        _tmoResultPlaying = true;
    } else if (_hasCorrectAns && _answer == _correctAns) {
        _okResultPlaying = true;
    } else {
        _ngResultPlaying = true;
    }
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
