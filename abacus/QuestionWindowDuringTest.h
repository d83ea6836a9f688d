#pragma once

#include "platform/Component.h"

/// Keeps the question window shown while a test screen is up, whatever the layout menu's switch
/// says: the test screens are drawn inside the window, and a hidden window would leave a test
/// running unseen. Once the test screen closes, a window the user had hidden fades out again. The
/// user's choice is only borrowed: the switch and the stored layout stay as they were.
///
/// Sits on the question window's object, beside its MainWindowLayout.
class QuestionWindowDuringTest : public platform::Component {
public:
    /// A test screen opened: a hidden window fades in, as the switch would show it.
    void OnTestOpened();
    /// The test screen closed: a window shown only for the test fades out again.
    void OnTestClosed();

    bool isShownForTest() const { return _isShownForTest; }

private:
    bool _isShownForTest = false;
};
