#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

/// One row of a result table: an asked question with the user's answer, the correct answer worked
/// out from the operands, and a mark that grows over PLAYING_TIME when the window checks the row. The
/// test kinds differ only in how they write the question and work out its answer (WorkQuestion).
class ResultItem : public platform::Component, public platform::IPointerDownHandler {
public:
    using OnClickQuestionResultItemEvent = platform::Event<int>;

private:
    // The flags that every frame's Update reads come first, so that a row at rest costs the frame as
    // few cache lines as it can.
    bool _okResultPlaying = false;
    bool _ngResultPlaying = false;
    bool _tmoResultPlaying = false;

public:
    platform::GameObject* QuestionText = nullptr;
    platform::GameObject* AnswerText = nullptr;
    platform::GameObject* MaruImage = nullptr;
    platform::GameObject* BatsuImage = nullptr;
    platform::GameObject* CheckImage = nullptr;
    platform::GameObject* NgLineImage = nullptr;
    /// The row's position in the table; what the tap event carries.
    int QuestionIndex = 0;
    /// The correct-answer mark in use: MaruImage in Japanese, otherwise CheckImage.
    platform::GameObject* OkImage = nullptr;

private:
    int _correctAns = 0;
    int _answer = 0;
    bool _retryEnabled = false;
    float _waittime = 0.0F;

public:
    /// Seconds a mark takes to grow to whole.
    float PLAYING_TIME = 0.5F;
    /// The largest font sizes of the question and the answer (world units) that FitTexts gives; 0
    /// leaves that text as the scene made it.
    float QuestionFontMax = 0.0F;
    float AnswerFontMax = 0.0F;

private:
    OnClickQuestionResultItemEvent _onClickQuestionResultItemEvent;
    /// False when the operands give no answer an int can hold (too few of them, a zero divisor, an
    /// overflow): then no answer counts as correct.
    bool _hasCorrectAns = true;

public:
    /// The answer text in English for a question whose time ran out (TimeUpText gives both).
    static constexpr const char* TIME_UP_TEXT = "Time is up!";

    void Start() override;
    void Update() override;
    bool AtRest() const override { return !IsPlaying(); }
    void OnPointerDown(const platform::PointerEventData& data) override;

    /// Writes the question and the answer, clears the marks, and tells whether the answer is correct.
    /// An answer of -1 means the time ran out; it is never correct.
    bool SetQuestion(const std::vector<int>& question, int answer);
    /// Starts the time-out, correct or wrong mark for the stored answer, from nothing.
    void StartAnswerCheck();
    bool IsPlaying() const { return _okResultPlaying || _ngResultPlaying || _tmoResultPlaying; }
    void SetRetryEnable(bool enable) { _retryEnabled = enable; }
    /// Colours the four marks; the texts keep theirs.
    void SetColor(platform::Color color);
    /// Widths in ems of the question's widest line and of the answer as they stand (TextEms).
    float QuestionEms() const;
    float AnswerEms() const;
    /// Sizes the texts as large as their rectangles allow for the widest question line and answer of
    /// the whole result (in ems), so that the rows share one size, capped at the Max fields; a text
    /// wider than those is made smaller to fit. Then lays the strike-through line across the
    /// answer's digits through their middle: it and the answer label must share a parent.
    void FitTexts(float questionEms, float answerEms);

    platform::EventSink<int> onClickQuestionResultItemEvent() {
        return platform::EventSink{_onClickQuestionResultItemEvent};
    }
    int correctAns() const { return _correctAns; }
    int answer() const { return _answer; }
    bool retryEnabled() const { return _retryEnabled; }
    bool okResultPlaying() const { return _okResultPlaying; }
    bool ngResultPlaying() const { return _ngResultPlaying; }
    bool tmoResultPlaying() const { return _tmoResultPlaying; }

protected:
    /// Writes the question text and works out the correct answer, or nullopt when there is none.
    virtual std::optional<int> WorkQuestion(std::span<const int> question, std::string& text) const = 0;
    /// The text of a two-number question, "a op b＝" with `sign` as op ("12×34＝"); a number the
    /// question lacks is left out.
    static std::string TwoNumberText(std::span<const int> question, const char* sign);

private:
    /// Advances the running mark; returns its fill, 0..1.
    float StepMark(bool& playing);
};
