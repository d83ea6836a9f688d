#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"

/// The tap target over the question column: each press raises the event, which moves the highlight.
class AddSubQuestionArea : public platform::Component, public platform::IPointerDownHandler {
public:
    using OnClickQuestionAreaEvent = platform::Event<>;

    void OnPointerDown(const platform::PointerEventData& data) override;

    platform::EventSink<> onClickQuestionAreaEvent() {
        return platform::EventSink{_onClickQuestionAreaEvent};
    }

private:
    OnClickQuestionAreaEvent _onClickQuestionAreaEvent;
};
