#pragma once

#include "platform/Component.h"

#include <array>

namespace platform {
class GameObject;
}

class sorobanDama1;
class SorobanDama5;

/// One digit column of the abacus: reads its digit (0-9) from its counted beads and changes it by
/// one-digit additions and subtractions shown as automatic bead moves. Until the moves end the rod
/// still reports the old digit and reports itself busy. A bead the scene left out counts as resting
/// and every operation passes over it.
class SorobanParts : public platform::Component {
public:
    int DigitNo = 1;
    /// The one-beads, index 0 next to the beam.
    std::array<platform::GameObject*, 4> IchienDama{};
    platform::GameObject* GoenDama = nullptr;
    bool IsOnePlace = false;

    void Awake() override;

    int GetValue() const;
    bool IsOnesPlace() const { return IsOnePlace; }
    /// Every bead to rest at once.
    void Reset();
    bool GetAutoProcState() const;
    void LockSoroban(bool flag);
    void SetSE(bool flag);
    void SetTapToMove(bool flag);
    /// Puts the five-bead at once: counted when `val` >= 5. The one-beads stay as they are.
    void SetValue(int val);
    /// Adds a digit 0-9 with moves of `time` seconds; true when the sum carries out of the rod.
    bool AddValue(int digit, float time);
    /// True when subtracting `digit` needs a borrow from a higher rod.
    bool CheckSubCarry(int digit) const;
    /// Subtracts a digit 0-9 with moves of `time` seconds, taking 10 first when the digit is larger.
    void SubValue(int digit, float time);

    /// The rod's beads, for tests and tools that drive them; the rod must have them.
    sorobanDama1& OneBead(int index) const;
    SorobanDama5& FiveBead() const { return *_goen; }

private:
    int CountedOneBeads() const;
    /// 5 when the five-bead counts, else 0.
    int FiveCount() const;
    /// Calls `action` on each bead the rod has, the one-beads first.
    template <typename Action> void ForEachBead(Action action) const;
    /// Starts the moves that turn the current beads into the digit `s`.
    void MoveTo(int s, float time);

    std::array<sorobanDama1*, 4> _ichien{};
    SorobanDama5* _goen = nullptr;
};
