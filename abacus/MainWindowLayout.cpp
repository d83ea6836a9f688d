/*
 * Places, scales, shows and hides the question window, and counts the launch for the rating
 * request at start. Update advances the fade and then runs the move, pinch and wheel steps
 * inherited from LayoutTouchWindow. EnableWindow and DisableWindow only set the direction and the
 * time of a fade, which FadeStep carries out over the following frames, while SetLayout and
 * SetDefault change the window at once. InitLayout has to run before the window is first moved,
 * since SetDefault and the scale bounds rely on what it records.
 */
#include "abacus/MainWindowLayout.h"

#include "ads/RateReqData.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/UIGroup.h"
#include "ui/PopupWindow.h"

#include <algorithm>

namespace {

using platform::Vector3;

// The clamp is needed because the fade's share of time leaves 0 to 1: it is negative during the
// delay of the first fade and can pass 1 on the last frame.
void SetAlpha(platform::UIGroup* group, float alpha) {
    if (group != nullptr) {
        group->SetAlpha(std::clamp(alpha, 0.0F, 1.0F));
    }
}

void SetBlocksInput(platform::UIGroup* group, bool blocks) {
    if (group != nullptr) {
        group->blocksRaycasts = blocks;
    }
}

} // namespace

void MainWindowLayout::Start() {
    InitLayout();
    auto* rating = platform::ComponentOf<::RateReqData>(RateReqData);
    if (rating == nullptr) {
        return;
    }
    // Counted before the flag is read, so that this launch is already included when the request is
    // judged.
    rating->AddExecCount();
    if (rating->GetRateReqFlg() && RatingWindow != nullptr) {
        if (auto* popup = RatingWindow->GetComponent<PopupWindow>()) {
            popup->OpenWindow();
        }
    }
}

void MainWindowLayout::Update() {
    FadeStep();
    if (_isMoving) {
        MovingUpdateMoble();
    }
    if (_isPinching) {
        PinchingUpdateMoble();
    }
    WheelUpdate();
}

void MainWindowLayout::FadeStep() {
    if (!isChanging) {
        return;
    }
    _timeTmp += DeltaTime();
    const float t = _timeTmp / windowChangeTime;
    platform::UIGroup* group = platform::ComponentOf<platform::UIGroup>(&gameObject());
    if (isWindowEnabled) {
        SetAlpha(group, t);
        if (t >= 1.0F) {
            SetAlpha(group, 1.0F);
            // Touches are taken again only once the window is fully shown, whereas DisableWindow
            // gives them up at the start of the fade out.
            SetBlocksInput(group, true);
            isChanging = false;
            _timeTmp = 0.0F;
        }
    } else {
        SetAlpha(group, 1.0F - t);
        if (t >= 1.0F) {
            SetAlpha(group, 0.0F);
            isChanging = false;
            _timeTmp = 0.0F;
        }
    }
}

void MainWindowLayout::InitLayout() {
    if (_isInited) {
        return;
    }
    _defaultPosiWorld = transform().position();
    _defaultScale = transform().localScale();
    _isInited = true;
}

void MainWindowLayout::SetLayout(Vector3 posi, Vector3 scale, bool visible) {
    const Vector3 at = transform().position();
    // Depth and z scale stay the window's own, since stored layouts carry only x and y and arrive
    // with a z of 0.
    transform().SetPosition({posi.x, posi.y, at.z});
    const Vector3 own = transform().localScale();
    transform().SetLocalScale({scale.x, scale.y, own.z});
    platform::UIGroup* group = platform::ComponentOf<platform::UIGroup>(&gameObject());
    SetAlpha(group, visible ? 1.0F : 0.0F);
    SetBlocksInput(group, visible);
    isWindowEnabled = visible;
}

Vector3 MainWindowLayout::GetLayoutPosi() const {
    return transform().position();
}

Vector3 MainWindowLayout::GetLayoutScale() const {
    return transform().localScale();
}

void MainWindowLayout::EnableWindow() {
    isChanging = true;
    isWindowEnabled = true;
    // A fade under way turns back from the mirrored time, so the alpha does not jump.
    if (_timeTmp != 0.0F) {
        // For example, 0.1 s into a 0.3 s fade out the alpha is 0.67. The time becomes 0.2 s, and
        // the fade in goes on from 0.2 / 0.3, the same 0.67.
        _timeTmp = windowChangeTime - _timeTmp;
    }
}

void MainWindowLayout::DisableWindow() {
    isChanging = true;
    isWindowEnabled = false;
    if (_timeTmp != 0.0F) {
        _timeTmp = windowChangeTime - _timeTmp;
    }
    SetBlocksInput(platform::ComponentOf<platform::UIGroup>(&gameObject()), false);
}

void MainWindowLayout::SetEnable() {
    SetBlocksInput(platform::ComponentOf<platform::UIGroup>(MainWindow), true);
}

void MainWindowLayout::SetDisable() {
    SetBlocksInput(platform::ComponentOf<platform::UIGroup>(MainWindow), false);
}

void MainWindowLayout::StartChangeLayout() {
    _isLayoutChangegEnabled = true;
    // Drops any move or pinch left over, so that dragging begins only with a new press and its own
    // anchor.
    _isMoving = false;
    _isPinching = false;
}

void MainWindowLayout::FinishChangeLayout() {
    _isLayoutChangegEnabled = false;
    _isMoving = false;
    _isPinching = false;
}

void MainWindowLayout::SetDefault() {
    _isMoving = false;
    _isPinching = false;
    transform().SetPosition(_defaultPosiWorld);
    transform().SetLocalScale(_defaultScale);
    isChanging = false;
    isWindowEnabled = true;
    // At zero the next fade is not mirrored, so a fade out begins from full alpha without the
    // delay of the first one. Whether layout changes are enabled is left as it was, so the window
    // can be dragged on after a reset.
    _timeTmp = 0.0F;
    platform::UIGroup* group = platform::ComponentOf<platform::UIGroup>(&gameObject());
    SetAlpha(group, 1.0F);
    SetBlocksInput(group, true);
}

void MainWindowLayout::MouseReleased() {
    _isMoving = false;
    _isPinching = false;
}
