/*
 * Moves the five-bead between its two ends and keeps isAdded, the flag its rod reads as 5.
 * ForceAdd and ForceSub arm an automatic move that Update advances through ForceProc, while
 * OnPointerEnter begins a drag that Update follows until Release snaps the bead to one end. Both
 * paths share _isAddProc, isAdded and the transform. Awake has to run before anything that moves
 * the bead, because it sets _transform.
 */
#include "abacus/SorobanDama5.h"

#include "abacus/BeadMotion.h"
#include "abacus/BeadTouch.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "storage/SoundEffectMng.h"

namespace {

// Equals MAX_LOCAL_Y - MIN_LOCAL_Y, 48 - 6 = 42, so a change to either limit needs a change here
// too.
constexpr float TRAVEL = 42.0F;

} // namespace

void SorobanDama5::Awake() {
    _transform = &transform();
    SetLocalY(MAX_LOCAL_Y);
    DIFF_LOCAL_Y = TRAVEL;
    _soundMng = SoundEffectMng::Find(*this);
}

float SorobanDama5::localY() const {
    return BeadMotion::LocalY(transform());
}

void SorobanDama5::SetLocalY(float y) {
    BeadMotion::SetLocalY(*_transform, y);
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
    Motion().Start(time, true);
}

void SorobanDama5::ForceSub(float time) {
    Motion().Start(time, false);
}

void SorobanDama5::ForceProc() {
    // Most beads, most frames, have no move under way: they skip making one and reading the clock.
    if (!isForceProc) {
        return;
    }
    Motion().Step(DeltaTime(), _soundMng, isSEON);
}

BeadMotion SorobanDama5::Motion() {
    return {*_transform, {MAX_LOCAL_Y, MIN_LOCAL_Y}, DIFF_LOCAL_Y,
            {_isAddProc, isAdded, isForceProc, _movetime, _timetmp}};
}

void SorobanDama5::OnPointerEnter(const platform::PointerEventData& /*data*/) {
    // The tests short-circuit: Grab does not run for a locked bead or one already dragged, so a
    // second finger cannot replace the recorded touch.
    if (isLocked || _isPushed ||
        !bead_touch::Grab(*this, isAdded, {_touchIndex, _nowMousePosi, _nowTouchPosi, _isAddProc})) {
        return;
    }
    _isPushed = true;
    _tap.Begin(_nowMousePosi, bead_touch::PressedThisFrame(*this, _touchIndex));
}

void SorobanDama5::Update() {
    // Runs before the drag code and without looking at isLocked, so a locked bead still finishes
    // its automatic move.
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
    const platform::Vector3 point = bead_touch::WorldPoint(*this, touch.position);
    _tap.Follow(point, DeltaTime());
    if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
        // A tap is judged only where the touch itself ends; the lost-touch path above leaves the
        // choice to the distance moved.
        Release(isTapToMove && _tap.IsTap(BeadTap::HeightOf(*this)));
        _nowMousePosi = {};
        bead_touch::Click(_soundMng, isSEON);
        return;
    }
    const float dy = bead_touch::FollowFinger(_nowMousePosi, point);
    bead_touch::MoveClamped(*_transform, dy, MIN_LOCAL_Y, MAX_LOCAL_Y);
}

void SorobanDama5::Release(bool tapped) {
    _isPushed = false;
    const float y = localY();
    // The drag's direction picks the threshold. Going in, a release at 43 is below 44 and snaps to
    // 6, while one at 45 returns to 48.
    if (_isAddProc) {
        if (y == MIN_LOCAL_Y) {
            isAdded = true;
        } else if (tapped || y < MAX_LOCAL_THRESH_Y) {
            isAdded = true;
            SetLocalY(MIN_LOCAL_Y);
        } else {
            isAdded = false;
            SetLocalY(MAX_LOCAL_Y);
        }
        return;
    }
    // Going out, a release at 11 is above 10 and snaps to 48; exactly 10 falls back to 6 and the
    // bead still counts.
    if (y == MAX_LOCAL_Y) {
        isAdded = false;
    } else if (tapped || y > MIN_LOCAL_THRESH_Y) {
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
