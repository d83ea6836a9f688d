#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"

class TestRun;

/// The pop-up that asks a learner who taps a test's quit control to confirm: confirming ends the
/// test with nothing recorded (its screen closes as CloseWindow closes it), the other button goes
/// back to the test. A test that ends on its own while the question is asked (the clock ran out)
/// closes the pop-up, so that it never stands over the results.
///
/// Sits on the object of the pop-up's PopupWindow, which it opens and closes.
class QuitTestWindow : public platform::Component {
public:
    /// Raised with the test just left, after its screen has closed.
    using OnQuitTestEvent = platform::Event<TestRun&>;

    /// Closes the pop-up when the test it asks about can no longer be left.
    void Update() override;
    bool AtRest() const override;

    /// The quit control of `run` was tapped: opens the pop-up, unless the test cannot be left now or
    /// the pop-up already asks.
    void OpenFor(TestRun& run);
    /// Confirms: the test ends unrecorded and the pop-up closes.
    void OnClickQuitButton();
    /// Goes back to the test.
    void OnClickCloseButton();

    /// The test the pop-up asks about; none while it is closed or closing.
    const TestRun* askedRun() const { return _run; }
    platform::EventSink<TestRun&> onQuitTestEvent() { return platform::EventSink{_onQuitTestEvent}; }

private:
    void ClosePopup();

    TestRun* _run = nullptr;
    OnQuitTestEvent _onQuitTestEvent;
};
