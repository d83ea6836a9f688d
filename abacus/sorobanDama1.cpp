#include "abacus/sorobanDama1.h"

#include "abacus/BeadTouch.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "storage/SoundEffectMng.h"

namespace {

constexpr int BEAD_COUNT = 4;
constexpr float THRESH_OFFSET = 4.0F;

bool IsFinished(platform::TouchPhase phase) {
    return phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled;
}

} // namespace

void sorobanDama1::Awake() {
    MIN_LOCAL_THRESH_Y = MIN_LOCAL_Y + THRESH_OFFSET;
    MAX_LOCAL_THRESH_Y = MAX_LOCAL_Y - THRESH_OFFSET;
    DIFF_LOCAL_Y = MAX_LOCAL_Y - MIN_LOCAL_Y;
    _transform = &transform();
    SetLocalY(MIN_LOCAL_Y);
    if (const platform::Transform* parent = _transform->parent()) {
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
    return transform().localPosition().y;
}

void sorobanDama1::SetLocalY(float y) {
    platform::Vector3 p = _transform->localPosition();
    p.y = y;
    _transform->SetLocalPosition(p);
}

void sorobanDama1::Reset() {
    SetLocalY(MIN_LOCAL_Y);
    _isSelected = false;
    isAdded = false;
    _isAddProc = false;
    isControled = false;
}

void sorobanDama1::ForceAdd(float time) {
    _movetime = time;
    isForceProc = true;
    _isAddProc = true;
    _timetmp = 0.0F;
}

void sorobanDama1::ForceSub(float time) {
    _movetime = time;
    isForceProc = true;
    _isAddProc = false;
    _timetmp = 0.0F;
}

void sorobanDama1::ForceProc() {
    if (!isForceProc) {
        return;
    }
    _timetmp += DeltaTime();
    // A move of no duration arrives at its first step (and must not divide 0 by 0).
    const float r = _movetime > 0.0F ? _timetmp / _movetime : 1.0F;
    if (r < 1.0F) {
        SetLocalY(_isAddProc ? MIN_LOCAL_Y + r * DIFF_LOCAL_Y : MAX_LOCAL_Y - r * DIFF_LOCAL_Y);
        return;
    }
    isForceProc = false;
    SetLocalY(_isAddProc ? MAX_LOCAL_Y : MIN_LOCAL_Y);
    isAdded = _isAddProc;
    bead_touch::Click(_soundMng, isSEON);
}

void sorobanDama1::setAddForce(bool isaddope) {
    SetLocalY(isaddope ? MAX_LOCAL_Y : MIN_LOCAL_Y);
    isAdded = isaddope;
}

void sorobanDama1::setCancel() {
    SetLocalY(isAdded ? MAX_LOCAL_Y : MIN_LOCAL_Y);
}

void sorobanDama1::OnPointerEnter(const platform::PointerEventData& /*data*/) {
    const platform::Input& input = GetInput();
    if (isLocked || isControled || input.touchCount() == 0) {
        return;
    }
    _touchIndex = bead_touch::FindGrabbingTouch(*this, _touchIndex);
    // The kept index may belong to a touch that has gone since; then there is nothing to follow.
    if (_touchIndex >= input.touchCount()) {
        return;
    }
    _isSelected = true;
    for (int j = 0; j < BEAD_COUNT; ++j) {
        if (j != MY_INDEX && _damaScripts[static_cast<std::size_t>(j)] != nullptr) {
            _damaScripts[static_cast<std::size_t>(j)]->isControled = true;
        }
    }
    const platform::Touch& touch = input.GetTouch(_touchIndex);
    _nowMousePosi = bead_touch::WorldPoint(*this, touch.position);
    _nowTouchPosi = touch.position;
    _isAddProc = !isAdded;
}

void sorobanDama1::Update() {
    if (isControled) {
        return;
    }
    ForceProc();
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
    // The dragging finger is the touch nearest to where it was; the lower index wins a tie.
    const platform::Touch* touch = &input.GetTouch(0);
    float best = platform::Vector2::Distance(touch->position, _nowTouchPosi);
    for (int i = 1; i < input.touchCount(); ++i) {
        const platform::Touch& candidate = input.GetTouch(i);
        const float distance = platform::Vector2::Distance(candidate.position, _nowTouchPosi);
        if (distance < best) {
            best = distance;
            touch = &candidate;
        }
    }
    _nowTouchPosi = touch->position;
    if (IsFinished(touch->phase)) {
        Release();
        _nowMousePosi = {};
        bead_touch::Click(_soundMng, isSEON);
        return;
    }
    const platform::Vector3 w = bead_touch::WorldPoint(*this, touch->position);
    const float dy = w.y - _nowMousePosi.y;
    const auto drag = [dy](platform::Transform& bead, const sorobanDama1& script) {
        bead.Translate({0.0F, dy, 0.0F});
        platform::Vector3 p = bead.localPosition();
        if (p.y > script.MAX_LOCAL_Y) {
            p.y = script.MAX_LOCAL_Y;
        } else if (p.y < script.MIN_LOCAL_Y) {
            p.y = script.MIN_LOCAL_Y;
        }
        bead.SetLocalPosition(p);
    };
    if (_isAddProc) {
        for (int j = MY_INDEX; j >= 0; --j) {
            const auto slot = static_cast<std::size_t>(j);
            if (_damaScripts[slot] != nullptr && !_damaScripts[slot]->isAdded) {
                drag(*_damaTransforms[slot], *_damaScripts[slot]);
            }
        }
    } else {
        for (int j = MY_INDEX; j < BEAD_COUNT; ++j) {
            const auto slot = static_cast<std::size_t>(j);
            if (_damaScripts[slot] != nullptr && _damaScripts[slot]->isAdded) {
                drag(*_damaTransforms[slot], *_damaScripts[slot]);
            }
        }
    }
    _nowMousePosi = w;
}

void sorobanDama1::Release() {
    _isSelected = false;
    for (int j = 0; j < BEAD_COUNT; ++j) {
        if (j != MY_INDEX && _damaScripts[static_cast<std::size_t>(j)] != nullptr) {
            _damaScripts[static_cast<std::size_t>(j)]->isControled = false;
        }
    }
    const float y = localY();
    if (_isAddProc) {
        if (y == MAX_LOCAL_Y || y >= MIN_LOCAL_THRESH_Y) {
            for (int j = MY_INDEX; j >= 0; --j) {
                if (sorobanDama1* bead = _damaScripts[static_cast<std::size_t>(j)]) {
                    bead->setAddForce(true);
                }
            }
        } else {
            for (sorobanDama1* bead : _damaScripts) {
                if (bead != nullptr) {
                    bead->setCancel();
                }
            }
        }
        return;
    }
    const bool counts = y == MIN_LOCAL_Y || y <= MAX_LOCAL_THRESH_Y;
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
    Release();
    _nowMousePosi = {};
}
