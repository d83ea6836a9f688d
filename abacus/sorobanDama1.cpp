/*
 * Runs a one-bead's automatic moves and its touch drags, which can carry neighbouring beads of the
 * same rod. OnPointerEnter selects the bead and sets isControled on its siblings, so one bead at a
 * time owns the drag; Update then moves the affected beads together, and Release settles them and
 * hands control back. Siblings are reached through _damaScripts, indexed by MY_INDEX order. Awake
 * needs the two Y limits set beforehand, as it derives the thresholds and the starting position
 * from them.
 */
#include "abacus/sorobanDama1.h"

#include "abacus/BeadMotion.h"
#include "abacus/BeadTouch.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "storage/SoundEffectMng.h"

#include <cmath>
#include <limits>

namespace {

constexpr int BEAD_COUNT = 4;
constexpr float THRESH_OFFSET = 4.0F;

bool IsFinished(platform::TouchPhase phase) {
    return phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled;
}

} // namespace

void sorobanDama1::Awake() {
    // With limits of 0 and 42, for example, the thresholds become 4 and 38, so a drag of 4 units
    // from either end is enough.
    MIN_LOCAL_THRESH_Y = MIN_LOCAL_Y + THRESH_OFFSET;
    MAX_LOCAL_THRESH_Y = MAX_LOCAL_Y - THRESH_OFFSET;
    DIFF_LOCAL_Y = MAX_LOCAL_Y - MIN_LOCAL_Y;
    _transform = &transform();
    SetLocalY(MIN_LOCAL_Y);
    if (const platform::Transform* parent = _transform->parent()) {
        // The bead finds itself here as well as its siblings. Dragging and releasing go through
        // these slots, so MY_INDEX must match the bead's place among the parent's children.
        for (int i = 0; i < BEAD_COUNT; ++i) {
            platform::Transform* child = parent->GetChild(i);
            const auto slot = static_cast<std::size_t>(i);
            _damaTransforms[slot] = child;
            _damaScripts[slot] =
                child != nullptr ? child->gameObject().GetComponent<sorobanDama1>() : nullptr;
        }
    }
    _soundMng = SoundEffectMng::Find(*this);
}

float sorobanDama1::localY() const {
    return BeadMotion::LocalY(transform());
}

void sorobanDama1::SetLocalY(float y) {
    BeadMotion::SetLocalY(*_transform, y);
}

void sorobanDama1::Reset() {
    SetLocalY(MIN_LOCAL_Y);
    _isSelected = false;
    isAdded = false;
    _isAddProc = false;
    isControled = false;
}

void sorobanDama1::ForceAdd(float time) {
    Motion().Start(time, true);
}

void sorobanDama1::ForceSub(float time) {
    Motion().Start(time, false);
}

void sorobanDama1::ForceProc() {
    // Most beads, most frames, have no move under way: they skip making one and reading the clock.
    if (!isForceProc) {
        return;
    }
    Motion().Step(DeltaTime(), _soundMng, isSEON);
}

BeadMotion sorobanDama1::Motion() {
    return {*_transform, {MIN_LOCAL_Y, MAX_LOCAL_Y}, DIFF_LOCAL_Y,
            {_isAddProc, isAdded, isForceProc, _movetime, _timetmp}};
}

// Position and isAdded change together, so a later setCancel returns the bead to the same end.
void sorobanDama1::setAddForce(bool isaddope) {
    SetLocalY(isaddope ? MAX_LOCAL_Y : MIN_LOCAL_Y);
    isAdded = isaddope;
}

void sorobanDama1::setCancel() {
    SetLocalY(isAdded ? MAX_LOCAL_Y : MIN_LOCAL_Y);
}

void sorobanDama1::OnPointerEnter(const platform::PointerEventData& /*data*/) {
    // A bead that a sibling's drag controls refuses a touch of its own, which keeps a rod to one
    // drag at a time.
    if (isLocked || isControled ||
        !bead_touch::Grab(*this, isAdded, {_touchIndex, _nowMousePosi, _nowTouchPosi, _isAddProc})) {
        return;
    }
    _isSelected = true;
    _tap.Begin(_nowMousePosi, bead_touch::PressedThisFrame(*this, _touchIndex));
    // From here until Release, the siblings' Update returns at once and this bead moves them.
    for (int j = 0; j < BEAD_COUNT; ++j) {
        if (j != MY_INDEX && _damaScripts[static_cast<std::size_t>(j)] != nullptr) {
            _damaScripts[static_cast<std::size_t>(j)]->isControled = true;
        }
    }
}

void sorobanDama1::Update() {
    // Comes before ForceProc, so a sibling's automatic move also pauses while this flag is set.
    if (isControled) {
        return;
    }
    ForceProc();
    // The lock blocks dragging only; the automatic move above has already had its step.
    if (isLocked) {
        _isSelected = false;
        return;
    }
    if (!_isSelected) {
        return;
    }
    const platform::Input& input = GetInput();
    if (input.touchCount() == 0) {
        Release();
        _nowMousePosi = {};
        return;
    }
    // The dragging finger is the touch nearest to where it was; the lower index wins a tie. A touch
    // at no number has no distance and is taken only when no other is down.
    const platform::Touch* touch = &input.GetTouch(0);
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < input.touchCount(); ++i) {
        const platform::Touch& candidate = input.GetTouch(i);
        const float distance = platform::Vector2::Distance(candidate.position, _nowTouchPosi);
        if (distance < best) {
            best = distance;
            touch = &candidate;
        }
    }
    // A position that is not finite is not kept, or every distance measured from it next frame
    // would be useless for finding the finger.
    if (std::isfinite(touch->position.x) && std::isfinite(touch->position.y)) {
        _nowTouchPosi = touch->position;
    }
    const platform::Vector3 point = bead_touch::WorldPoint(*this, touch->position);
    _tap.Follow(point, DeltaTime());
    if (IsFinished(touch->phase)) {
        Release(isTapToMove && _tap.IsTap(BeadTap::HeightOf(*this)));
        _nowMousePosi = {};
        bead_touch::Click(_soundMng, isSEON);
        return;
    }
    const float dy = bead_touch::FollowFinger(_nowMousePosi, point);
    const auto drag = [dy](platform::Transform& bead, const sorobanDama1& script) {
        bead_touch::MoveClamped(bead, dy, script.MIN_LOCAL_Y, script.MAX_LOCAL_Y);
    };
    // Pushing in moves this bead and the resting ones between it and the beam. Dragging bead 2
    // while bead 0 counts moves beads 2 and 1.
    if (_isAddProc) {
        for (int j = MY_INDEX; j >= 0; --j) {
            const auto slot = static_cast<std::size_t>(j);
            if (_damaScripts[slot] != nullptr && !_damaScripts[slot]->isAdded) {
                drag(*_damaTransforms[slot], *_damaScripts[slot]);
            }
        }
    } else {
        // Pulling out works the other way: this bead and the counted ones further from the beam
        // move, so dragging bead 1 with beads 0-2 counted moves 1 and 2.
        for (int j = MY_INDEX; j < BEAD_COUNT; ++j) {
            const auto slot = static_cast<std::size_t>(j);
            if (_damaScripts[slot] != nullptr && _damaScripts[slot]->isAdded) {
                drag(*_damaTransforms[slot], *_damaScripts[slot]);
            }
        }
    }
}

void sorobanDama1::Release(bool tapped) {
    _isSelected = false;
    // Control goes back to the siblings whatever the outcome; otherwise their Update would keep
    // returning early.
    for (int j = 0; j < BEAD_COUNT; ++j) {
        if (j != MY_INDEX && _damaScripts[static_cast<std::size_t>(j)] != nullptr) {
            _damaScripts[static_cast<std::size_t>(j)]->isControled = false;
        }
    }
    const float y = localY();
    if (_isAddProc) {
        if (tapped || y == MAX_LOCAL_Y || y >= MIN_LOCAL_THRESH_Y) {
            // Every bead up to the beam is made to count, so releasing bead 2 leaves 0, 1 and 2
            // counted and bead 3 as it was.
            for (int j = MY_INDEX; j >= 0; --j) {
                if (sorobanDama1* bead = _damaScripts[static_cast<std::size_t>(j)]) {
                    bead->setAddForce(true);
                }
            }
        } else {
            // Too short a push: each bead returns to the end its unchanged isAdded gives, and the
            // digit stays the same.
            for (sorobanDama1* bead : _damaScripts) {
                if (bead != nullptr) {
                    bead->setCancel();
                }
            }
        }
        return;
    }
    // True when the pull outwards is accepted, which makes this bead and those beyond it rest.
    // With limits 0 and 42, a release at 38 is accepted and one at 39 is undone.
    const bool counts = tapped || y == MIN_LOCAL_Y || y <= MAX_LOCAL_THRESH_Y;
    for (int j = MY_INDEX; j < BEAD_COUNT; ++j) {
        if (sorobanDama1* bead = _damaScripts[static_cast<std::size_t>(j)]) {
            if (counts) {
                bead->setAddForce(false);
            } else {
                bead->setCancel();
            }
        }
    }
}

void sorobanDama1::ForceRelease() {
    // Passes no tap, so the distance moved decides where the beads settle even with isTapToMove
    // on.
    Release();
    _nowMousePosi = {};
}
