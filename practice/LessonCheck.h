#pragma once

#include <cstdint>
#include <string>

class Soroban;

/// How a lesson checks the number a learner has set on the abacus, and how it names a rod.
class LessonCheck {
public:
    /// The place (0 the ones rod, 1 the tens rod, ...) of the highest rod from the ones place up whose
    /// digit is not `target`'s; -1 when the abacus shows `target`. A rod busy with a move counts with
    /// the digit it still reports.
    static int WrongPlace(const Soroban& abacus, std::uint64_t target);
    /// "the tens rod" / 「十の位」; past the thousands, counted from the ones rod.
    static std::string PlaceName(int place, bool japanese);
    /// What a lesson says to a number wrong at `place`: "Not yet: look at the tens rod."
    static std::string NotYet(int place, bool japanese);
};
