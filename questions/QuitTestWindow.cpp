/*
 * Asks for confirmation before a test is left, with _run as its whole state: OpenFor sets it,
 * ClosePopup clears it, and Update closes the pop-up once the run's CanQuit turns false.
 */
#include "questions/QuitTestWindow.h"

#include "platform/GameObject.h"
#include "questions/TestRun.h"
#include "ui/PopupWindow.h"

void QuitTestWindow::Update() {
    if (_run != nullptr && !_run->CanQuit()) {
        ClosePopup();
    }
}

bool QuitTestWindow::AtRest() const {
    return _run == nullptr || _run->CanQuit();
}

void QuitTestWindow::OpenFor(TestRun& run) {
    auto* popup = gameObject().GetComponent<PopupWindow>();
    if (popup == nullptr || _run != nullptr || !run.CanQuit()) {
        return;
    }
    _run = &run;
    popup->OpenWindow();
}

void QuitTestWindow::OnClickQuitButton() {
    // Copied first, because ClosePopup clears _run. CanQuit is asked again since the test may have
    // ended after the pop-up opened.
    TestRun* run = _run;
    ClosePopup();
    if (run == nullptr || !run->CanQuit()) {
        return;
    }
    run->CloseWindow();
    _onQuitTestEvent.Invoke(*run);
}

void QuitTestWindow::OnClickCloseButton() {
    ClosePopup();
}

void QuitTestWindow::ClosePopup() {
    // Closing a pop-up that is not open would play its closing phases from nothing.
    if (_run == nullptr) {
        return;
    }
    _run = nullptr;
    if (auto* popup = gameObject().GetComponent<PopupWindow>()) {
        popup->CloseWindow();
    }
}
