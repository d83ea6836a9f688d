/*
 * Moves a bead from one end position to the other over a set time. Start just records the move in
 * the bead's fields; Step, run per frame, advances the clock and places the bead, and on arrival
 * clears the running flag, sets the exact end position and clicks.
 */
#include "abacus/BeadMotion.h"

#include "abacus/BeadTouch.h"
#include "platform/Transform.h"

void BeadMotion::Start(float time, bool toCounted) {
    _fields.movetime = time;
    _fields.isForceProc = true;
    _fields.isAddProc = toCounted;
    _fields.timetmp = 0.0F;
}

void BeadMotion::Step(float deltaTime, SoundEffectMng* player, bool isSEON) {
    if (!_fields.isForceProc) {
        return;
    }
    _fields.timetmp += deltaTime;
    // A move of no duration arrives at its first step (and must not divide 0 by 0).
    const float r = _fields.movetime > 0.0F ? _fields.timetmp / _fields.movetime : 1.0F;
    const float from = _fields.isAddProc ? _ends.rest : _ends.counted;
    const float to = _fields.isAddProc ? _ends.counted : _ends.rest;
    if (r < 1.0F) {
        // The ends may lie either way round, so the sign comes from comparing them: from 10 to 4
        // with a travel of 6, half the time gives 10 - 0.5 * 6 = 7.
        const float direction = to > from ? 1.0F : -1.0F;
        SetLocalY(_transform, from + direction * r * _travel);
        return;
    }
    _fields.isForceProc = false;
    SetLocalY(_transform, to);
    _fields.isAdded = _fields.isAddProc;
    bead_touch::Click(player, isSEON);
}

float BeadMotion::LocalY(const platform::Transform& transform) {
    return transform.localPosition().y;
}

void BeadMotion::SetLocalY(platform::Transform& transform, float y) {
    platform::Vector3 p = transform.localPosition();
    p.y = y;
    transform.SetLocalPosition(p);
}
