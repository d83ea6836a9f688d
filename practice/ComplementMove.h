#pragma once

#include <cstdint>

/// How a rod takes one digit added to it or taken from it, as the soroban method teaches it.
enum class RodMove : std::uint8_t {
    /// The beads of the digit go in (or out) as they are: +2 on 1, -6 on 8.
    Direct,
    /// Through the five-bead: +4 on 3 is +5 and -1; -4 on 5 is -5 and +1.
    FiveComplement,
    /// Through the next rod: +7 on 4 is -3 here and +1 there; -7 on 1 is +3 here and -1 there.
    TenComplement,
    /// A ten-complement whose move on this rod goes through the five-bead: +6 on 5 is -4 here (itself
    /// -5 and +1) and +1 there; -6 on 4 is +4 here (+5 and -1) and -1 there.
    MixedComplement,
};

/// Which moves a whole step needs, one bit per `RodMove`.
class RodMoves {
public:
    void Add(RodMove move) { _bits = static_cast<std::uint8_t>(_bits | Bit(move)); }
    bool Has(RodMove move) const { return (_bits & Bit(move)) != 0; }
    /// True when every move of the step is among `allowed`.
    bool Within(RodMoves allowed) const { return (_bits & ~allowed._bits) == 0; }
    bool empty() const { return _bits == 0; }
    friend bool operator==(RodMoves, RodMoves) = default;

private:
    static constexpr std::uint8_t Bit(RodMove move) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(move));
    }
    std::uint8_t _bits = 0;
};

/// `amount` (1-9) added to a rod showing `digit` (0-9).
RodMove AddMove(int digit, int amount);
/// `amount` (1-9) taken from a rod showing `digit` (0-9).
RodMove SubMove(int digit, int amount);

/// The moves that `change` needs on an abacus showing `before`, worked from the highest place of the
/// change down as the method is taught, every carry or borrow a one-digit move of the rod it reaches.
/// A change of 0 needs none. The caller keeps `before + change` within 0 and 19 digits.
RodMoves StepMoves(std::uint64_t before, std::int64_t change);
