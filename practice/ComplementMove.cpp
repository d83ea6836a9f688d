/*
 * Works out which kinds of bead move a sum needs by playing it digit by digit on a simulated
 * abacus. StepMoves splits the number and the change into digits and hands each digit of the
 * change to AddAt or SubAt. These classify the move on the rod, update its digit and pass a carry
 * or borrow to the next rod. The result is a set, so it tells which kinds occur but not where or
 * how often.
 */
#include "practice/ComplementMove.h"

#include <array>

namespace {

constexpr int FIVE = 5;
constexpr int TEN = 10;
// Enough places for any 64-bit unsigned number; index 0 is the ones.
constexpr std::size_t PLACES = 20;
using Digits = std::array<int, PLACES>;

/// Whether `amount`'s one-beads and five-bead can go onto `digit`'s as they are.
bool FitsDirectly(int digit, int amount) {
    // The one-beads and the five-bead must each fit: 3 + 4 fails because seven one-beads don't fit
    // on a rod, 5 + 5 because there is one five-bead.
    return digit % FIVE + amount % FIVE < FIVE && digit / FIVE + amount / FIVE < 2;
}

/// Whether `amount`'s one-beads and five-bead can come off `digit`'s as they are.
bool LeavesDirectly(int digit, int amount) {
    return digit % FIVE >= amount % FIVE && digit / FIVE >= amount / FIVE;
}

void AddAt(Digits& digits, std::size_t place, int amount, RodMoves& moves);
void SubAt(Digits& digits, std::size_t place, int amount, RodMoves& moves);

// Adding 7 to 95 leaves 2 on the ones and carries 1; the 9 becomes 0 and carries again, giving
// 102. A carry beyond the last place is dropped.
void AddAt(Digits& digits, std::size_t place, int amount, RodMoves& moves) {
    if (place >= PLACES) {
        return;
    }
    // The move depends on the digit before the change, so it is recorded first.
    moves.Add(AddMove(digits[place], amount));
    if (digits[place] + amount < TEN) {
        digits[place] += amount;
        return;
    }
    digits[place] -= TEN - amount;
    AddAt(digits, place + 1, 1, moves);
}

void SubAt(Digits& digits, std::size_t place, int amount, RodMoves& moves) {
    if (place >= PLACES) {
        return;
    }
    moves.Add(SubMove(digits[place], amount));
    if (digits[place] >= amount) {
        digits[place] -= amount;
        return;
    }
    // A borrow runs on through zeros: 100 − 1 turns both zeros into 9 before the 1 comes off the
    // hundreds.
    digits[place] += TEN - amount;
    SubAt(digits, place + 1, 1, moves);
}

} // namespace

RodMove AddMove(int digit, int amount) {
    if (digit + amount < TEN) {
        return FitsDirectly(digit, amount) ? RodMove::Direct : RodMove::FiveComplement;
    }
    // From a sum of 10 up, the rod loses 10 − amount. For 8 + 7 the three one-beads can come off;
    // for 6 + 7 they can't, so the move is mixed.
    return LeavesDirectly(digit, TEN - amount) ? RodMove::TenComplement : RodMove::MixedComplement;
}

RodMove SubMove(int digit, int amount) {
    if (digit >= amount) {
        return LeavesDirectly(digit, amount) ? RodMove::Direct : RodMove::FiveComplement;
    }
    return FitsDirectly(digit, TEN - amount) ? RodMove::TenComplement : RodMove::MixedComplement;
}

RodMoves StepMoves(std::uint64_t before, std::int64_t change) {
    Digits digits{};
    for (std::size_t place = 0; place < PLACES && before != 0; ++place) {
        digits[place] = static_cast<int>(before % TEN);
        before /= TEN;
    }
    const bool adding = change > 0;
    // The magnitude as unsigned, so that the most negative change does not overflow.
    std::uint64_t amount =
        adding ? static_cast<std::uint64_t>(change) : 0 - static_cast<std::uint64_t>(change);
    Digits amountDigits{};
    std::size_t top = 0;
    for (std::size_t place = 0; place < PLACES && amount != 0; ++place) {
        amountDigits[place] = static_cast<int>(amount % TEN);
        amount /= TEN;
        top = place + 1;
    }
    RodMoves moves;
    for (std::size_t place = top; place-- > 0;) {
        // A zero moves no bead, but AddMove and SubMove would report it as Direct.
        if (amountDigits[place] == 0) {
            continue;
        }
        if (adding) {
            AddAt(digits, place, amountDigits[place], moves);
        } else {
            SubAt(digits, place, amountDigits[place], moves);
        }
    }
    return moves;
}
