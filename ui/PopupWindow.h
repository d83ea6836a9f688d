#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"

#include <vector>

namespace platform {
class GameObject;
}

/// Opens and closes a pop-up in three timed phases: the background fades in, the separator grows to
/// its full width, then the content blocks and the button area unfold vertically. Closing runs the
/// phases backwards. The opened and closed events come in the frame after the last phase.
class PopupWindow : public platform::Component {
public:
    using OnOpenedWindowEvent = platform::Event<>;
    using OnClosedWindowEvent = platform::Event<>;

    // The flags that every frame's Update reads come first, so that a window at rest costs the frame
    // as few cache lines as it can.
    bool IsOpening = false;
    bool IsClosing = false;
    /// Puts the window back into the closed state at the end of the current frame, without an event.
    bool Reset = false;
    platform::GameObject* BackGround = nullptr;
    platform::GameObject* Seperator = nullptr;
    std::vector<platform::GameObject*> Contents;
    platform::GameObject* ButtonContent = nullptr;
    /// Phase durations in seconds.
    float TIME_BK_VISIBLE = 0.2F;
    float TIME_SEPARATER_VISIBLE = 0.2F;
    float TIME_CONTENTS_VISIBLE = 0.1F;

    void Start() override;
    void Update() override;
    bool AtRest() const override { return !IsOpening && !IsClosing && !Reset; }

    /// Always starts from the closed state.
    void OpenWindow();
    /// Abandons an opening in progress and closes from the scales reached so far.
    void CloseWindow();
    void initWindow();

    platform::EventSink<> onOpenedWindowEvent() { return platform::EventSink{_onOpenedWindowEvent}; }
    platform::EventSink<> onClosedWindowEvent() { return platform::EventSink{_onClosedWindowEvent}; }
    int phase() const { return _phase; }

private:
    /// Advances the current phase by the frame's time; returns its progress 0..1 and moves to the
    /// next phase when it reaches 1.
    float StepPhase(float duration);
    void OpeningStep();
    void ClosingStep();

    int _phase = 0;
    float _time = 0.0F;
    OnOpenedWindowEvent _onOpenedWindowEvent;
    OnClosedWindowEvent _onClosedWindowEvent;
};
