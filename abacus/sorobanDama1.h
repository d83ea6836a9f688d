#pragma once

#include "abacus/BeadTap.h"
#include "platform/Component.h"
#include "platform/PointerHandlers.h"
#include "platform/Vector.h"

#include <array>

class BeadMotion;
class SoundEffectMng;

/// One of a rod's four one-beads. It counts at MAX_LOCAL_Y (against the beam) and rests at
/// MIN_LOCAL_Y, both in its parent's local units. It moves by automatic moves started by its rod and
/// by touch drags that carry the rod's other one-beads along; its counted state changes only when a
/// move ends or a drag is released.
class sorobanDama1 : public platform::Component,
                     public platform::IPointerEnterHandler,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler {
public:
    // The flags that every frame's Update reads come first, so that a bead at rest costs the frame
    // as few cache lines as it can.
    bool isControled = false;
    bool isLocked = false;
    bool isForceProc = false;

private:
    bool _isSelected = false;

public:
    float MIN_LOCAL_Y = 0.0F;
    float MAX_LOCAL_Y = 0.0F;
    /// 0 next to the beam .. 3; the bead's place among its parent's first four children.
    int MY_INDEX = 0;
    float MIN_LOCAL_THRESH_Y = 0.0F;
    float MAX_LOCAL_THRESH_Y = 0.0F;

    void Awake() override;
    void Update() override;
    bool AtRest() const override { return isControled || (!isForceProc && !_isSelected); }
    void OnPointerEnter(const platform::PointerEventData& data) override;
    void OnPointerDown(const platform::PointerEventData& /*data*/) override {}
    void OnPointerUp(const platform::PointerEventData& /*data*/) override {}

    void Reset();
    void ForceAdd(float time);
    void ForceSub(float time);
    /// One step of the automatic move; run first in the per-frame step.
    void ForceProc();
    bool GetAutoProcState() const { return isForceProc; }
    void Lock(bool flg) { isLocked = flg; }
    void SetSE(bool flg) { isSEON = flg; }
    /// With it on, a tap moves the bead (and those it carries) the whole way, as a long drag would.
    void SetTapToMove(bool flg) { isTapToMove = flg; }
    /// Puts the bead at once where `isaddope` says and makes it count (or not), silently.
    void setAddForce(bool isaddope);
    /// Puts the bead back where its counted state says.
    void setCancel();
    void setControlFlg(bool enable) { isControled = enable; }
    /// Ends a drag as a release does, without a click.
    void ForceRelease();

    bool isSelected() const { return _isSelected; }
    float localY() const;

private:
    /// The automatic move over this bead's own fields, between MIN_LOCAL_Y (rest) and MAX_LOCAL_Y.
    BeadMotion Motion();
    void SetLocalY(float y);
    /// A tap with tap-to-move on counts as a drag past the threshold.
    void Release(bool tapped = false);

    platform::Vector3 _nowMousePosi;
    platform::Vector2 _nowTouchPosi;
    platform::Transform* _transform = nullptr;
    std::array<platform::Transform*, 4> _damaTransforms{};
    std::array<sorobanDama1*, 4> _damaScripts{};

public:
    bool isAdded = false;

private:
    bool _isAddProc = false;
    int _touchIndex = 0;

public:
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
