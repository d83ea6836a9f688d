/*
 * Animates a popup in three timed phases: background, separator, then contents with the buttons,
 * and the reverse when closing. OpenWindow and CloseWindow only set flags; Update moves the phases
 * on, one frame at a time. Both directions share `_phase` and `_time`, so these must be back at 0
 * when a direction starts.
 */
#include "ui/PopupWindow.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"
#include "ui/Misc.h"

namespace {

void SetAlpha(platform::GameObject* object, float alpha) {
    if (platform::UIGroup* group = platform::ComponentOf<platform::UIGroup>(object)) {
        group->SetAlpha(alpha);
    }
}

void SetBlocksInput(platform::GameObject* object, bool blocks) {
    if (platform::UIGroup* group = platform::ComponentOf<platform::UIGroup>(object)) {
        group->blocksRaycasts = blocks;
    }
}

void SetScaleX(platform::GameObject* object, float x) {
    if (object != nullptr) {
        platform::Vector3 scale = object->transform().localScale();
        scale.x = x;
        object->transform().SetLocalScale(scale);
    }
}

void SetScaleY(platform::GameObject* object, float y) {
    if (object != nullptr) {
        platform::Vector3 scale = object->transform().localScale();
        scale.y = y;
        object->transform().SetLocalScale(scale);
    }
}

} // namespace

void PopupWindow::Start() {
    // The initWindow call that follows also clears IsOpening, so an opening requested before Start
    // is dropped.
    Misc::SetObjectDisable(gameObject());
    initWindow();
}

void PopupWindow::Update() {
    if (IsOpening) {
        OpeningStep();
    }
    if (IsClosing) {
        ClosingStep();
    }
    // Handled last, so a reset overrides whatever the steps did in this frame.
    if (Reset) {
        Reset = false;
        initWindow();
    }
}

void PopupWindow::OpenWindow() {
    initWindow();
    IsOpening = true;
}

void PopupWindow::CloseWindow() {
    // A close that cuts into an opening must start at its own phase 0; left at phase 2, it would
    // skip straight to fading the background. A repeated call while closing changes nothing.
    if (IsOpening) {
        _phase = 0;
        _time = 0.0F;
        IsOpening = false;
    }
    IsClosing = true;
}

void PopupWindow::initWindow() {
    SetAlpha(BackGround, 0.0F);
    SetBlocksInput(BackGround, false);
    SetScaleX(Seperator, 0.0F);
    for (platform::GameObject* content : Contents) {
        // Contents are hidden by zero height, not by alpha, so opening them only has to stretch
        // them.
        SetScaleY(content, 0.0F);
        SetAlpha(content, 1.0F);
        SetBlocksInput(content, false);
    }
    SetScaleY(ButtonContent, 0.0F);
    SetAlpha(ButtonContent, 1.0F);
    SetBlocksInput(ButtonContent, false);
    _phase = 0;
    _time = 0.0F;
    IsOpening = false;
    IsClosing = false;
}

float PopupWindow::StepPhase(float duration) {
    _time += DeltaTime();
    // A zero duration ends its phase in the first frame instead of dividing by zero.
    float a = duration > 0.0F ? _time / duration : 1.0F;
    // The last frame returns exactly 1 and drops the surplus time: with a duration of 0.25 and
    // frames of 0.1, the results are 0.4, 0.8 and 1. The next phase begins a frame later.
    if (a >= 1.0F) {
        ++_phase;
        _time = 0.0F;
        a = 1.0F;
    }
    return a;
}

void PopupWindow::OpeningStep() {
    switch (_phase) {
    case 0: {
        const float a = StepPhase(TIME_BK_VISIBLE);
        SetAlpha(BackGround, a);
        if (a >= 1.0F) {
            SetBlocksInput(BackGround, true);
        }
        break;
    }
    case 1:
        SetScaleX(Seperator, StepPhase(TIME_SEPARATER_VISIBLE));
        break;
    case 2: {
        const float a = StepPhase(TIME_CONTENTS_VISIBLE);
        for (platform::GameObject* content : Contents) {
            SetScaleY(content, a);
        }
        SetScaleY(ButtonContent, a);
        if (a >= 1.0F) {
            for (platform::GameObject* content : Contents) {
                SetBlocksInput(content, true);
            }
            SetBlocksInput(ButtonContent, true);
        }
        break;
    }
    default:
        // The state is cleared before the event, so a listener that calls CloseWindow starts a
        // close that nothing here wipes out.
        IsOpening = false;
        _phase = 0;
        _onOpenedWindowEvent.Invoke();
        break;
    }
}

void PopupWindow::ClosingStep() {
    switch (_phase) {
    case 0: {
        const float a = StepPhase(TIME_CONTENTS_VISIBLE);
        for (platform::GameObject* content : Contents) {
            // Input goes off from the first closing frame, whereas opening turns it on only when a
            // part is fully shown.
            SetBlocksInput(content, false);
            SetScaleY(content, 1.0F - a);
        }
        SetBlocksInput(ButtonContent, false);
        SetScaleY(ButtonContent, 1.0F - a);
        SetBlocksInput(BackGround, false);
        break;
    }
    case 1:
        SetScaleX(Seperator, 1.0F - StepPhase(TIME_SEPARATER_VISIBLE));
        break;
    case 2:
        SetAlpha(BackGround, 1.0F - StepPhase(TIME_BK_VISIBLE));
        break;
    default:
        IsClosing = false;
        _phase = 0;
        _onClosedWindowEvent.Invoke();
        break;
    }
}
