#include "abacus/SorobanDama5.h"

#include "abacus/BeadTouch.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "storage/SoundEffectMng.h"

namespace {

constexpr float TRAVEL = 42.0F;

} // namespace

void SorobanDama5::Awake() {
    _transform = &transform();
    SetLocalY(MAX_LOCAL_Y);
    DIFF_LOCAL_Y = TRAVEL;
    _soundMng = SoundEffectMng::Find(*this);
}

float SorobanDama5::localY() const {
    return transform().localPosition().y;
}

void SorobanDama5::SetLocalY(float y) {
    platform::Vector3 p = _transform->localPosition();
    p.y = y;
    _transform->SetLocalPosition(p);
}

void SorobanDama5::Reset() {
    SetLocalY(MAX_LOCAL_Y);
    isAdded = false;
    _isAddProc = false;
}

void SorobanDama5::SetVal(bool enable) {
    isAdded = enable;
    SetLocalY(enable ? MIN_LOCAL_Y : MAX_LOCAL_Y);
    _isAddProc = false;
}

void SorobanDama5::ForceAdd(float time) {
    _movetime = time;
    isForceProc = true;
    _isAddProc = true;
    _timetmp = 0.0F;
}

void SorobanDama5::ForceSub(float time) {
    _movetime = time;
    isForceProc = true;
    _isAddProc = false;
    _timetmp = 0.0F;
}

void SorobanDama5::ForceProc() {
    if (!isForceProc) {
        return;
    }
    _timetmp += DeltaTime();
    const float r = _movetime > 0.0F ? _timetmp / _movetime : 1.0F;
    if (r < 1.0F) {
        SetLocalY(_isAddProc ? MAX_LOCAL_Y - r * DIFF_LOCAL_Y : MIN_LOCAL_Y + r * DIFF_LOCAL_Y);
        return;
    }
    isForceProc = false;
    SetLocalY(_isAddProc ? MIN_LOCAL_Y : MAX_LOCAL_Y);
    isAdded = _isAddProc;
    bead_touch::Click(_soundMng, isSEON);
}

void SorobanDama5::OnPointerEnter(const platform::PointerEventData& /*data*/) {
    const platform::Input& input = GetInput();
    if (isLocked || _isPushed || input.touchCount() == 0) {
        return;
    }
    _touchIndex = bead_touch::FindGrabbingTouch(*this, _touchIndex);
    if (_touchIndex >= input.touchCount()) {
        return;
    }
    _isPushed = true;
    const platform::Touch& touch = input.GetTouch(_touchIndex);
    _nowMousePosi = bead_touch::WorldPoint(*this, touch.position);
    _nowTouchPosi = touch.position;
    _isAddProc = !isAdded;
}

void SorobanDama5::Update() {
    ForceProc();
    if (!_isPushed) {
        return;
    }
    const platform::Input& input = GetInput();
    // The recorded index no longer names a touch when an earlier finger has left the list: the
    // dragging touch is lost, as when every touch disappears.
    if (input.touchCount() == 0 || _touchIndex >= input.touchCount()) {
        Release();
        _nowMousePosi = {};
        return;
    }
    const platform::Touch& touch = input.GetTouch(_touchIndex);
    _nowTouchPosi = touch.position;
    if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
        Release();
        _nowMousePosi = {};
        bead_touch::Click(_soundMng, isSEON);
        return;
    }
    const platform::Vector3 w = bead_touch::WorldPoint(*this, touch.position);
    _transform->Translate({0.0F, w.y - _nowMousePosi.y, 0.0F});
    const float y = localY();
    if (y > MAX_LOCAL_Y) {
        SetLocalY(MAX_LOCAL_Y);
    } else if (y < MIN_LOCAL_Y) {
        SetLocalY(MIN_LOCAL_Y);
    }
    _nowMousePosi = w;
}

void SorobanDama5::Release() {
    _isPushed = false;
    const float y = localY();
    if (_isAddProc) {
        if (y == MIN_LOCAL_Y) {
            isAdded = true;
        } else if (y < MAX_LOCAL_THRESH_Y) {
            isAdded = true;
            SetLocalY(MIN_LOCAL_Y);
        } else {
            isAdded = false;
            SetLocalY(MAX_LOCAL_Y);
        }
        return;
    }
    if (y == MAX_LOCAL_Y) {
        isAdded = false;
    } else if (y > MIN_LOCAL_THRESH_Y) {
        isAdded = false;
        SetLocalY(MAX_LOCAL_Y);
    } else {
        isAdded = true;
        SetLocalY(MIN_LOCAL_Y);
    }
}

void SorobanDama5::ForceRelease() {
    if (_isPushed) {
        Release();
        _nowMousePosi = {};
    }
}
