/*
 * Passes its own object to Misc to enable or disable it, keeping no state.
 */
#include "storage/SelectMenuWindow.h"

#include "ui/Misc.h"

void SelectMenuWindow::Start() {
    Misc::SetObjectEnable(gameObject());
}

void SelectMenuWindow::OpenWindow() {
    Misc::SetObjectEnable(gameObject());
}

void SelectMenuWindow::CloseWindow() {
    Misc::SetObjectDisable(gameObject());
}
