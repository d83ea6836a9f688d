/*
 * Turns bead states into a digit and digit changes into bead moves. AddValue and SubValue work out
 * the target digit from GetValue and pass it to MoveTo, which starts only the moves that differ
 * from the current state. The beads flip isAdded when their moves end, so a caller should wait
 * until GetAutoProcState is false before the next sum. Until Awake fills the bead pointers, the
 * rod reads 0 and its moves do nothing.
 */
#include "abacus/SorobanParts.h"

#include "abacus/SorobanDama5.h"
#include "abacus/sorobanDama1.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"

namespace {

constexpr int BEAD_COUNT = 4;
constexpr int FIVE = 5;
constexpr int TEN = 10;

} // namespace

void SorobanParts::Awake() {
    for (std::size_t i = 0; i < _ichien.size(); ++i) {
        _ichien[i] = platform::ComponentOf<sorobanDama1>(IchienDama[i]);
    }
    _goen = platform::ComponentOf<SorobanDama5>(GoenDama);
}

// The one-beads and the five-bead are different classes, so `action` must accept both; the callers
// pass lambdas with an auto parameter.
template <typename Action> void SorobanParts::ForEachBead(Action action) const {
    for (sorobanDama1* bead : _ichien) {
        if (bead != nullptr) {
            action(*bead);
        }
    }
    if (_goen != nullptr) {
        action(*_goen);
    }
}

sorobanDama1& SorobanParts::OneBead(int index) const {
    // An index outside 0-3 throws std::out_of_range.
    return *_ichien.at(static_cast<std::size_t>(index));
}

int SorobanParts::CountedOneBeads() const {
    int k = 0;
    for (int i = 0; i < BEAD_COUNT; ++i) {
        const sorobanDama1* bead = _ichien[static_cast<std::size_t>(i)];
        if (bead != nullptr && bead->isAdded) {
            // The furthest counted bead sets the result, not the number of counted beads: with
            // only beads 0 and 2 counted, k is 3.
            k = i + 1;
        }
    }
    return k;
}

int SorobanParts::GetValue() const {
    return CountedOneBeads() + FiveCount();
}

int SorobanParts::FiveCount() const {
    return _goen != nullptr && _goen->isAdded ? FIVE : 0;
}

void SorobanParts::Reset() {
    ForEachBead([](auto& bead) { bead.Reset(); });
}

bool SorobanParts::GetAutoProcState() const {
    bool busy = false;
    ForEachBead([&busy](const auto& bead) { busy = busy || bead.isForceProc; });
    return busy;
}

void SorobanParts::LockSoroban(bool flag) {
    ForEachBead([flag](auto& bead) { bead.Lock(flag); });
}

void SorobanParts::SetSE(bool flag) {
    ForEachBead([flag](auto& bead) { bead.SetSE(flag); });
}

void SorobanParts::SetTapToMove(bool flag) {
    ForEachBead([flag](auto& bead) { bead.SetTapToMove(flag); });
}

void SorobanParts::SetValue(int val) {
    if (_goen != nullptr) {
        _goen->SetVal(val >= FIVE);
    }
}

// Expects s in 0-9. Going from 3 to 7, targetFive is 5 and targetOnes is 2, so the five-bead goes
// in and one one-bead goes out.
void SorobanParts::MoveTo(int s, float time) {
    const int k = CountedOneBeads();
    const int f = FiveCount();
    const int targetFive = s >= FIVE ? FIVE : 0;
    const int targetOnes = s - targetFive;
    if (_goen != nullptr && f < targetFive) {
        _goen->ForceAdd(time);
    } else if (_goen != nullptr && f > targetFive) {
        _goen->ForceSub(time);
    }
    if (k < targetOnes) {
        int toStart = targetOnes - k;
        // Beads go in from the beam outwards and come out from the far end, which keeps the
        // counted ones contiguous from index 0.
        for (int i = 0; i < BEAD_COUNT && toStart > 0; ++i) {
            sorobanDama1* bead = _ichien[static_cast<std::size_t>(i)];
            if (bead != nullptr && !bead->isAdded) {
                bead->ForceAdd(time);
                --toStart;
            }
        }
    } else if (k > targetOnes) {
        int toStart = k - targetOnes;
        for (int i = BEAD_COUNT - 1; i >= 0 && toStart > 0; --i) {
            sorobanDama1* bead = _ichien[static_cast<std::size_t>(i)];
            if (bead != nullptr && bead->isAdded) {
                bead->ForceSub(time);
                --toStart;
            }
        }
    }
}

bool SorobanParts::AddValue(int digit, float time) {
    int s = GetValue() + digit;
    // For 8 + 5 the sum is 13: the rod moves to 3 and the caller has to add 1 to the next rod.
    const bool carry = s >= TEN;
    if (carry) {
        s -= TEN;
    }
    MoveTo(s, time);
    return carry;
}

bool SorobanParts::CheckSubCarry(int digit) const {
    return GetValue() - digit < 0;
}

void SorobanParts::SubValue(int digit, float time) {
    int v = GetValue();
    // For 2 - 7 the rod works from 12 and moves to 5. The borrow is not reported here;
    // CheckSubCarry tells it, and must be asked before the moves end and change the digit.
    if (v < digit) {
        v += TEN;
    }
    MoveTo(v - digit, time);
}
