/*
 * Remembers in one flag that it was this component that enabled the window, so only that case is
 * undone on closing; a window already enabled, or a repeated call, changes nothing.
 */
#include "abacus/QuestionWindowDuringTest.h"

#include "abacus/MainWindowLayout.h"
#include "platform/GameObject.h"

void QuestionWindowDuringTest::OnTestOpened() {
    auto* window = gameObject().GetComponent<MainWindowLayout>();
    if (window == nullptr || _isShownForTest || window->IsWindowEnabled()) {
        return;
    }
    _isShownForTest = true;
    window->EnableWindow();
}

void QuestionWindowDuringTest::OnTestClosed() {
    auto* window = gameObject().GetComponent<MainWindowLayout>();
    if (window == nullptr || !_isShownForTest) {
        return;
    }
    _isShownForTest = false;
    window->DisableWindow();
}
