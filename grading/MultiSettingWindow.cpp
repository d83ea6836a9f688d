#include "grading/MultiSettingWindow.h"

bool MultiSettingWindow::IsAutoInputOn() const {
    return false;
}
