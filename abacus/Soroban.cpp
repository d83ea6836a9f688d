/*
 * Drives the rods by index through small state machines that Update advances frame by frame.
 * AddValue and SubValue check the bounds, split the number into one digit per rod and set the
 * start state; AddStep and SubStep then work from the highest digit down, moving one rod and
 * waiting for its beads before the next. In the stepping indexes -1 means none, and a digit index
 * of -1 ends the run. The clearing sets every rod to 5 and sweeps the fives off from the top rod
 * to rod 0. Start fills _rods and the digit arrays, so it has to come first.
 */
#include "abacus/Soroban.h"

#include "abacus/SorobanParts.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "storage/SoundEffectMng.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int CLEARING_CLIP = 1;
constexpr int FIVE = 5;
constexpr std::uint64_t TEN = 10;
constexpr std::uint64_t SATURATED = std::numeric_limits<std::uint64_t>::max();

/// a * 10 + digit, saturating instead of wrapping.
std::uint64_t ShiftIn(std::uint64_t a, std::uint64_t digit) {
    // The bound is divided down instead of multiplying a up, so the test itself can't overflow. A
    // saturated value stays saturated however many digits follow.
    if (a > (SATURATED - digit) / TEN) {
        return SATURATED;
    }
    return a * TEN + digit;
}

} // namespace

void Soroban::Start() {
    DigitNum = static_cast<int>(SorobanParts.size());
    _rods.clear();
    for (platform::GameObject* rod : SorobanParts) {
        _rods.push_back(rod->GetComponent<::SorobanParts>());
    }
    for (int i = 0; i < DigitNum; ++i) {
        if (Rod(i).IsOnesPlace()) {
            onesPlaceIndex = i;
            break;
        }
    }
    // MaxVal comes in as 1 and gains a zero for each rod from the ones place up: three rods give
    // 1000, and the decrement below makes it 999.
    for (int i = onesPlaceIndex; i < DigitNum; ++i) {
        MaxVal = ShiftIn(MaxVal, 0);
    }
    if (MaxVal != SATURATED) {
        --MaxVal;
    }
    addvalue.assign(static_cast<std::size_t>(DigitNum), 0);
    subvalue.assign(static_cast<std::size_t>(DigitNum), 0);
    _soundMng = SoundEffectMng::Find(*this);
    _lockedDigits.assign(static_cast<std::size_t>(DigitNum), false);
}

std::uint64_t Soroban::GetExactValue() const {
    std::uint64_t value = 0;
    // Highest rod first, so each step shifts what was read before: rods showing 4, 0 and 7 give 4,
    // 40, 407. Rods below the ones place are left out.
    for (int i = DigitNum - 1; i >= onesPlaceIndex; --i) {
        value = ShiftIn(value, static_cast<std::uint64_t>(Rod(i).GetValue()));
    }
    return value;
}

int Soroban::GetValue() const {
    if (isGohasanProc) {
        return 0;
    }
    constexpr auto INT_TOP = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return static_cast<int>(std::min(GetExactValue(), INT_TOP));
}

void Soroban::LockSoroban(int enabledigitcount) {
    for (int i = 0; i < DigitNum; ++i) {
        Rod(i).LockSoroban(true);
        // _lockedDigits mirrors the lock asked for here; the clearing locks rods without touching
        // it, and EndGohasan reads it to decide which to free.
        _lockedDigits[static_cast<std::size_t>(i)] = true;
    }
    if (enabledigitcount == 0) {
        return;
    }
    int count = enabledigitcount;
    for (int i = onesPlaceIndex; i < DigitNum && count != 0; ++i) {
        Rod(i).LockSoroban(false);
        _lockedDigits[static_cast<std::size_t>(i)] = false;
        --count;
    }
}

void Soroban::UnLockSoroban() {
    for (int i = 0; i < DigitNum; ++i) {
        Rod(i).LockSoroban(false);
        _lockedDigits[static_cast<std::size_t>(i)] = false;
    }
}

void Soroban::SetTapToMove(bool enable) {
    // Through the objects rather than _rods, so that it holds when called before this Start.
    for (platform::GameObject* object : SorobanParts) {
        if (auto* rod = platform::ComponentOf<::SorobanParts>(object)) {
            rod->SetTapToMove(enable);
        }
    }
}

void Soroban::ResetSoroban() {
    // A clearing left running would go on sweeping fives off rods already at rest, which then show 5:
    // it ends here, its sweep done by the reset.
    if (isGohasanProc) {
        EndGohasan();
    }
    for (::SorobanParts* rod : _rods) {
        rod->Reset();
    }
}

void Soroban::GohasanSoroban() {
    if (isGohasanProc) {
        return;
    }
    if (_soundMng != nullptr) {
        _soundMng->PlayOneShot(CLEARING_CLIP);
    }
    // Locked and silenced before the beads are set, so that the fives appear without clicks;
    // EndGohasan undoes both.
    for (::SorobanParts* rod : _rods) {
        rod->LockSoroban(true);
        rod->SetSE(false);
    }
    for (::SorobanParts* rod : _rods) {
        rod->Reset();
    }
    for (::SorobanParts* rod : _rods) {
        rod->SetValue(FIVE);
    }
    isGohasanProc = true;
    gohasanTime = 0.0F;
    nowGohasanIndex = -1;
    isGohasanLastProc = false;
}

// With onesPlaceIndex 2, 305 puts 5, 0 and 3 at indexes 2, 3 and 4 and sets startIndex to 4, the
// highest nonzero digit. Every entry from the ones place up is rewritten, so no digit of an
// earlier number is left. A val of 0 leaves startIndex as it was, and the run merely passes over
// zeros.
void Soroban::FillDigits(std::vector<int>& digits, int& startIndex, int val) const {
    int rest = val;
    for (int i = onesPlaceIndex; i < DigitNum; ++i) {
        const int digit = rest % 10;
        rest /= 10;
        digits[static_cast<std::size_t>(i)] = digit;
        if (digit != 0) {
            startIndex = i;
        }
    }
}

void Soroban::AddValue(int val, float time) {
    if (val < 0) {
        // -val would overflow for the smallest int, which is beyond any abacus's reach anyway.
        if (val != std::numeric_limits<int>::min()) {
            SubValue(-val, time);
        }
        return;
    }
    const auto amount = static_cast<std::uint64_t>(val);
    // The bound compares the exact value: a clamped reading would let through a sum past the top rod.
    if (amount >= MaxVal || GetExactValue() >= MaxVal - amount) {
        return;
    }
    FillDigits(addvalue, autoAddStartIndex, val);
    autoAddTime = time;
    isAutoAddProc = true;
    autoAddNowIndex = autoAddStartIndex;
    autoAddCarryingIndex = -1;
    autoAddProcIndex = -1;
}

void Soroban::SubValue(int val, float time) {
    if (val < 0) {
        return;
    }
    const auto amount = static_cast<std::uint64_t>(val);
    if (amount >= MaxVal || GetExactValue() < amount) {
        return;
    }
    FillDigits(subvalue, autoSubStartIndex, val);
    autoSubTime = time;
    isAutoSubProc = true;
    autoSubNowIndex = autoSubStartIndex;
    autoSubCarryingIndex = -1;
    autoSubProcIndex = -1;
}

// With the ones place at index 0, 95 + 7 starts at rod 0: 5 + 7 leaves 2 and carries, rod 1 goes
// from 9 to 0 and carries again, and rod 2 takes the last 1, giving 102. autoAddNowIndex stays on
// the digit while its carry travels upward, and moves down once a rod takes it without carrying.
bool Soroban::AddStep() {
    if (autoAddProcIndex != -1) {
        if (Rod(autoAddProcIndex).GetAutoProcState()) {
            return false;
        }
        autoAddProcIndex = -1;
    }
    // Reached only after the last moved rod has come to rest, so isAutoAddProc covers the final
    // bead moves too.
    if (autoAddNowIndex == -1) {
        isAutoAddProc = false;
        return false;
    }
    int carried = -1;
    if (autoAddCarryingIndex != -1) {
        const int c = autoAddCarryingIndex;
        const bool carry = Rod(c).AddValue(1, autoAddTime);
        autoAddProcIndex = c;
        if (carry) {
            carried = c;
        } else {
            autoAddCarryingIndex = -1;
            --autoAddNowIndex;
        }
    } else {
        const int n = autoAddNowIndex;
        const int digit = addvalue[static_cast<std::size_t>(n)];
        if (digit != 0) {
            const bool carry = Rod(n).AddValue(digit, autoAddTime);
            autoAddProcIndex = n;
            if (carry) {
                carried = n;
            } else {
                autoAddNowIndex = n - 1;
            }
        } else {
            autoAddNowIndex = n - 1;
        }
    }
    if (carried != -1) {
        if (carried + 1 < DigitNum) {
            autoAddCarryingIndex = carried + 1;
        } else {
            // A carry out of the top rod (beads moved by hand meanwhile) has nowhere to go: the addition
            // ends once this rod's beads have arrived.
            autoAddCarryingIndex = -1;
            autoAddNowIndex = -1;
        }
    }
    return true;
}

// A borrow is paid from the top: for 100 - 1 the nearest rod that can lend is rod 2, which drops
// to 0; later steps take 1 from rod 1, turning 0 into 9, and then the digit itself from rod 0,
// giving 99. This depends on a rod wrapping from 0 to 9 in SubValue.
bool Soroban::SubStep() {
    if (autoSubProcIndex != -1) {
        if (Rod(autoSubProcIndex).GetAutoProcState()) {
            return false;
        }
        autoSubProcIndex = -1;
    }
    if (autoSubNowIndex == -1) {
        isAutoSubProc = false;
        return false;
    }
    const int n = autoSubNowIndex;
    const int digit = subvalue[static_cast<std::size_t>(n)];
    if (autoSubCarryingIndex == -1) {
        if (digit == 0) {
            autoSubNowIndex = n - 1;
            return false;
        }
        if (Rod(n).CheckSubCarry(digit)) {
            int lender = -1;
            for (int i = n + 1; i < DigitNum; ++i) {
                if (!Rod(i).CheckSubCarry(1)) {
                    lender = i;
                    break;
                }
            }
            if (lender == -1) {
                // No higher rod can lend (beads moved by hand meanwhile): the subtraction ends here.
                autoSubNowIndex = -1;
                return true;
            }
            autoSubCarryingIndex = lender;
            Rod(lender).SubValue(1, autoSubTime);
            autoSubProcIndex = lender;
        } else {
            Rod(n).SubValue(digit, autoSubTime);
            autoSubCarryingIndex = -1;
            autoSubProcIndex = n;
            autoSubNowIndex = n - 1;
        }
        return true;
    }
    const int below = autoSubCarryingIndex - 1;
    autoSubCarryingIndex = below;
    if (below == n) {
        Rod(n).SubValue(digit, autoSubTime);
        autoSubCarryingIndex = -1;
        autoSubProcIndex = n;
        autoSubNowIndex = n - 1;
    } else {
        Rod(below).SubValue(1, autoSubTime);
        autoSubProcIndex = below;
    }
    return true;
}

void Soroban::GohasanStep() {
    gohasanTime += DeltaTime();
    // Once rod 0 has begun its move only its arrival is awaited, so the locks come off after its
    // beads are at rest.
    if (isGohasanLastProc) {
        if (!Rod(0).GetAutoProcState()) {
            EndGohasan();
        }
        return;
    }
    if (nowGohasanIndex == -1) {
        if (gohasanTime > GOHASAN_START_WAIT) {
            gohasanTime = 0.0F;
            nowGohasanIndex = DigitNum - 1;
            Rod(nowGohasanIndex).SubValue(FIVE, GOHASAN_5DAMAMOVE_TIME);
            // On an abacus of one rod the top rod is also the last, and the shift below would
            // otherwise take the index to -1.
            isGohasanLastProc = nowGohasanIndex == 0;
        }
        return;
    }
    if (gohasanTime > GOHASAN_SHIFT_WAIT) {
        gohasanTime = 0.0F;
        --nowGohasanIndex;
        Rod(nowGohasanIndex).SubValue(FIVE, GOHASAN_5DAMAMOVE_TIME);
        if (nowGohasanIndex == 0) {
            isGohasanLastProc = true;
        }
    }
}

void Soroban::EndGohasan() {
    isGohasanProc = false;
    nowGohasanIndex = -1;
    isGohasanLastProc = false;
    for (int i = 0; i < DigitNum; ++i) {
        if (!_lockedDigits[static_cast<std::size_t>(i)]) {
            Rod(i).LockSoroban(false);
        }
        Rod(i).SetSE(true);
    }
}

void Soroban::Update() {
    if (isAutoAddProc) {
        // A false result skips the clearing step as well, and since gohasanTime advances only
        // there, the clearing's timer stands still too. A subtraction waits while an addition
        // runs.
        if (!AddStep()) {
            return;
        }
    } else if (isAutoSubProc) {
        if (!SubStep()) {
            return;
        }
    }
    if (isGohasanProc && DigitNum > 0) {
        GohasanStep();
    }
}
