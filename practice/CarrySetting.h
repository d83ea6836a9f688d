#pragma once

#include "practice/ComplementMove.h"

#include <algorithm>
#include <cstdint>
#include <optional>

/// Which of a rod's moves the columns of the carrying practice may ask for.
enum class CarryMode : std::uint8_t {
    /// Every step goes straight onto its rods: direct moves only.
    NoCarrying,
    /// Direct moves and those through the five-bead, never a carry or a borrow.
    FiveComplements,
    /// Direct moves and carries or borrows through the next rod. A ten-complement whose move on its
    /// own rod also goes through the five-bead (+6 on 5) is left out: it joins both complements in
    /// one step, which the learner meets in Any once each has been practised alone.
    TenComplements,
    /// Every move, the mixed ones too.
    Any,
};

inline constexpr int CARRY_MODE_COUNT = 4;

/// The moves a column of `mode` keeps to.
inline RodMoves AllowedMoves(CarryMode mode) {
    RodMoves moves;
    moves.Add(RodMove::Direct);
    if (mode == CarryMode::FiveComplements || mode == CarryMode::Any) {
        moves.Add(RodMove::FiveComplement);
    }
    if (mode == CarryMode::TenComplements || mode == CarryMode::Any) {
        moves.Add(RodMove::TenComplement);
    }
    if (mode == CarryMode::Any) {
        moves.Add(RodMove::MixedComplement);
    }
    return moves;
}

/// The move every column of `mode` uses at least once, so that it practises it; none for the
/// modes that only bound the moves.
inline std::optional<RodMove> PractisedMove(CarryMode mode) {
    switch (mode) {
    case CarryMode::FiveComplements:
        return RodMove::FiveComplement;
    case CarryMode::TenComplements:
        return RodMove::TenComplement;
    case CarryMode::NoCarrying:
    case CarryMode::Any:
        break;
    }
    return std::nullopt;
}

/// What the carrying practice's columns are made of: the moves, the digits of every line and the
/// number of lines.
struct CarrySetting {
    static constexpr int MIN_DIGITS = 1;
    static constexpr int MAX_DIGITS = 3;
    static constexpr int MIN_LINES = 3;
    static constexpr int MAX_LINES = 10;

    CarryMode mode = CarryMode::NoCarrying;
    int digits = 1;
    int lines = 5;

    /// The same setting with every value in its range; an unknown mode counts as NoCarrying.
    CarrySetting Clamped() const {
        const bool known = static_cast<int>(mode) < CARRY_MODE_COUNT;
        return {known ? mode : CarryMode::NoCarrying, std::clamp(digits, MIN_DIGITS, MAX_DIGITS),
                std::clamp(lines, MIN_LINES, MAX_LINES)};
    }

    friend bool operator==(const CarrySetting&, const CarrySetting&) = default;
};
