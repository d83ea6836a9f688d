#include "abacus/SorobanParts.h"

#include "abacus/SorobanDama5.h"
#include "abacus/sorobanDama1.h"
#include "platform/GameObject.h"

namespace {

constexpr int BEAD_COUNT = 4;
constexpr int FIVE = 5;
constexpr int TEN = 10;

} // namespace

void SorobanParts::Awake() {
    for (std::size_t i = 0; i < _ichien.size(); ++i) {
        _ichien[i] = IchienDama[i] != nullptr ? IchienDama[i]->GetComponent<sorobanDama1>() : nullptr;
    }
    _goen = GoenDama != nullptr ? GoenDama->GetComponent<SorobanDama5>() : nullptr;
}

sorobanDama1& SorobanParts::OneBead(int index) const {
    return *_ichien.at(static_cast<std::size_t>(index));
}

int SorobanParts::CountedOneBeads() const {
    int k = 0;
    for (int i = 0; i < BEAD_COUNT; ++i) {
        if (_ichien[static_cast<std::size_t>(i)]->isAdded) {
            k = i + 1;
        }
    }
    return k;
}

int SorobanParts::GetValue() const {
    return CountedOneBeads() + (_goen->isAdded ? FIVE : 0);
}

void SorobanParts::Reset() {
    for (sorobanDama1* bead : _ichien) {
        bead->Reset();
    }
    _goen->Reset();
}

bool SorobanParts::GetAutoProcState() const {
    for (const sorobanDama1* bead : _ichien) {
        if (bead->isForceProc) {
            return true;
        }
    }
    return _goen->isForceProc;
}

void SorobanParts::LockSoroban(bool flag) {
    for (sorobanDama1* bead : _ichien) {
        bead->Lock(flag);
    }
    _goen->Lock(flag);
}

void SorobanParts::SetSE(bool flag) {
    for (sorobanDama1* bead : _ichien) {
        bead->SetSE(flag);
    }
    _goen->SetSE(flag);
}

void SorobanParts::SetValue(int val) {
    _goen->SetVal(val >= FIVE);
}

void SorobanParts::MoveTo(int s, float time) {
    const int k = CountedOneBeads();
    const int f = _goen->isAdded ? FIVE : 0;
    const int targetFive = s >= FIVE ? FIVE : 0;
    const int targetOnes = s - targetFive;
    if (f < targetFive) {
        _goen->ForceAdd(time);
    } else if (f > targetFive) {
        _goen->ForceSub(time);
    }
    if (k < targetOnes) {
        int toStart = targetOnes - k;
        for (int i = 0; i < BEAD_COUNT && toStart > 0; ++i) {
            sorobanDama1& bead = *_ichien[static_cast<std::size_t>(i)];
            if (!bead.isAdded) {
                bead.ForceAdd(time);
                --toStart;
            }
        }
    } else if (k > targetOnes) {
        int toStart = k - targetOnes;
        for (int i = BEAD_COUNT - 1; i >= 0 && toStart > 0; --i) {
            sorobanDama1& bead = *_ichien[static_cast<std::size_t>(i)];
            if (bead.isAdded) {
                bead.ForceSub(time);
                --toStart;
            }
        }
    }
}

bool SorobanParts::AddValue(int digit, float time) {
    int s = GetValue() + digit;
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
    if (v < digit) {
        v += TEN;
    }
    MoveTo(v - digit, time);
}
