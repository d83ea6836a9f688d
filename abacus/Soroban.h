#pragma once

#include "platform/Component.h"

#include <cstdint>
#include <vector>

namespace platform {
class GameObject;
}

class SorobanParts;
class SoundEffectMng;

/// The whole abacus: a row of rods, lowest place first, one of which holds the ones place. Reads the
/// value, locks rods, resets and clears the abacus, and runs automatic addition and subtraction one rod
/// step per frame, each step starting when the previous step's beads have arrived.
class Soroban : public platform::Component {
public:
    int DigitNum = 1;
    /// Bound of the automatic arithmetic: all nines on the rods from the ones place up.
    std::uint64_t MaxVal = 1;
    /// The rods, index 0 the lowest place (rightmost).
    std::vector<platform::GameObject*> SorobanParts;
    bool isAutoAddProc = false;
    std::vector<int> addvalue;
    int autoAddStartIndex = 0;
    int autoAddNowIndex = -1;
    int autoAddCarryingIndex = -1;
    int autoAddProcIndex = -1;
    float autoAddTime = 0.0F;
    bool isAutoSubProc = false;
    std::vector<int> subvalue;
    int autoSubStartIndex = 0;
    int autoSubCarryingIndex = -1;
    int autoSubProcIndex = -1;
    int autoSubNowIndex = -1;
    float autoSubTime = 0.0F;
    bool isGohasanProc = false;
    float GOHASAN_START_WAIT = 1.0F;
    float GOHASAN_SHIFT_WAIT = 0.03F;
    float GOHASAN_5DAMAMOVE_TIME = 0.05F;
    float gohasanTime = 0.0F;
    int nowGohasanIndex = -1;
    bool isGohasanLastProc = false;

    void Start() override;
    void Update() override;
    bool AtRest() const override {
        return !isAutoAddProc && !isAutoSubProc && !(isGohasanProc && DigitNum > 0);
    }

    /// 0 while clearing; otherwise the value from the ones place up, clamped at the largest int.
    int GetValue() const;
    /// The value from the ones place up, exact (saturating only beyond 64 bits).
    std::uint64_t GetExactValue() const;
    /// Locks every rod, then frees `enabledigitcount` rods from the ones place up.
    void LockSoroban(int enabledigitcount);
    void UnLockSoroban();
    /// Taps on beads move them (on) or only click (off, the default).
    void SetTapToMove(bool enable);
    /// Every bead to rest at once, silently. A clearing under way ends with it, so that the abacus
    /// reads 0 from then on.
    void ResetSoroban();
    /// Starts the animated clearing unless one is under way.
    void GohasanSoroban();
    bool isGohasanPlaying() const { return isGohasanProc; }
    /// Adds `val` with bead moves of `time` seconds; a negative `val` is subtracted.
    void AddValue(int val, float time);
    void SubValue(int val, float time);

    bool isLockedDigit(int index) const { return _lockedDigits.at(static_cast<std::size_t>(index)); }
    ::SorobanParts& Rod(int index) const { return *_rods.at(static_cast<std::size_t>(index)); }

private:
    /// One step of the running addition or subtraction; false when the clearing must wait this frame.
    bool AddStep();
    bool SubStep();
    void GohasanStep();
    /// The clearing's end: the locks set before it are back, and the beads click again.
    void EndGohasan();
    void FillDigits(std::vector<int>& digits, int& startIndex, int val) const;

    SoundEffectMng* _soundMng = nullptr;
    std::vector<bool> _lockedDigits;

public:
    int onesPlaceIndex = 0;

private:
    std::vector<::SorobanParts*> _rods;
};
