#pragma once

#include "abacus/BeadTap.h"
#include "platform/Component.h"
#include "platform/PointerHandlers.h"
#include "platform/Vector.h"

class BeadMotion;
class SoundEffectMng;

/// A rod's five-bead. It counts at local Y 6 (against the beam) and rests at 48, in its parent's local
/// units. It moves by automatic moves started by its rod and by touch drags, alone; its counted state
/// changes only when a move ends or a drag is released.
class SorobanDama5 : public platform::Component, public platform::IPointerEnterHandler {
public:
    static constexpr float MIN_LOCAL_Y = 6.0F;
    static constexpr float MAX_LOCAL_Y = 48.0F;
    static constexpr float MIN_LOCAL_THRESH_Y = 10.0F;
    static constexpr float MAX_LOCAL_THRESH_Y = 44.0F;

    void Awake() override;
    void Update() override;
    bool AtRest() const override { return !isForceProc && !_isPushed; }
    void OnPointerEnter(const platform::PointerEventData& data) override;

    void Reset();
    /// Makes the bead count (or not) at once, silently.
    void SetVal(bool enable);
    void ForceAdd(float time);
    void ForceSub(float time);
    /// One step of the automatic move; run first in the per-frame step.
    void ForceProc();
    bool GetAutoProcState() const { return isForceProc; }
    void Lock(bool flg) { isLocked = flg; }
    void SetSE(bool flg) { isSEON = flg; }
    /// With it on, a tap puts the bead in or out, as a long drag would.
    void SetTapToMove(bool flg) { isTapToMove = flg; }
    /// Ends a drag under way as a release does, without a click.
    void ForceRelease();

    bool isPushed() const { return _isPushed; }
    float localY() const;

private:
    /// The automatic move over this bead's own fields, between 48 (rest) and 6 (counted).
    BeadMotion Motion();
    void SetLocalY(float y);
    /// A tap with tap-to-move on counts as a drag past the threshold.
    void Release(bool tapped = false);

    bool _isPushed = false;
    platform::Vector3 _nowMousePosi;
    platform::Vector2 _nowTouchPosi;
    platform::Transform* _transform = nullptr;
    bool _isAddProc = false;
    int _touchIndex = 0;

public:
    bool isAdded = false;
    bool isLocked = false;
    bool isForceProc = false;
    float DIFF_LOCAL_Y = 0.0F;

private:
    float _movetime = 1.0F;
    float _timetmp = 0.0F;

public:
    bool isSEON = true;
    bool isTapToMove = false;

private:
    SoundEffectMng* _soundMng = nullptr;
    BeadTap _tap;
};
