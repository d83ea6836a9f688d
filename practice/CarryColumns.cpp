#include "practice/CarryColumns.h"

#include "platform/Services.h"
#include "ui/PowerOfTen.h"

#include <cstdint>
#include <string>

namespace {

/// What every step of a column keeps to.
struct Rules {
    RodMoves allowed;
    /// The move some step must use; none where the mode only bounds the moves.
    std::optional<RodMove> practised;
    /// Magnitudes of a line: [low, high).
    int low = 1;
    int high = 10;
};

/// The magnitudes of the lines that can follow a running total, added and taken away.
struct Choices {
    std::vector<int> adds;
    std::vector<int> subs;
    bool empty() const { return adds.empty() && subs.empty(); }
};

int Draw(int minInclusive, int maxExclusive) {
    return platform::Engine().random->Range(minInclusive, maxExclusive);
}

bool Fits(const Rules& rules, std::int64_t total, std::int64_t change, bool practising) {
    const RodMoves moves = StepMoves(static_cast<std::uint64_t>(total), change);
    return moves.Within(rules.allowed) && (!practising || moves.Has(*rules.practised));
}

/// The lines that may follow `total` without the magnitude `skip`; with `practising`, only those
/// using the practised move. The `last` line does not take the total to 0: an abacus left untouched
/// would then be marked right.
void Gather(const Rules& rules, std::int64_t total, int skip, bool practising, bool last, Choices& out) {
    out.adds.clear();
    out.subs.clear();
    for (int magnitude = rules.low; magnitude < rules.high; ++magnitude) {
        if (magnitude == skip) {
            continue;
        }
        if (Fits(rules, total, magnitude, practising)) {
            out.adds.push_back(magnitude);
        }
        if ((last ? magnitude < total : magnitude <= total) && Fits(rules, total, -magnitude, practising)) {
            out.subs.push_back(magnitude);
        }
    }
}

/// The lines that may follow `total` and the line before's magnitude `previous`. A step that uses
/// the practised move must have a magnitude of its own; any other step takes the one before's
/// should nothing else be left (a net: a direct step on the top digit's rod always has two).
bool GatherFollowing(const Rules& rules, std::int64_t total, int previous, bool practising, bool last,
                     Choices& out) {
    Gather(rules, total, previous, practising, last, out);
    if (out.empty() && !practising) {
        Gather(rules, total, 0, practising, last, out);
    }
    return !out.empty();
}

/// A line of the choices: the sign first, with equal odds where both can be, then the magnitude.
int Pick(const Choices& choices) {
    const bool subtract = choices.adds.empty() || (!choices.subs.empty() && Draw(0, 2) == 1);
    const std::vector<int>& from = subtract ? choices.subs : choices.adds;
    const int magnitude = from[static_cast<std::size_t>(Draw(0, static_cast<int>(from.size())))];
    return subtract ? -magnitude : magnitude;
}

/// A first line from which a step of another magnitude can use the practised move, searched from a
/// random start; 0 when there is none.
int SteeredFirstLine(const Rules& rules, Choices& choices) {
    const int span = rules.high - rules.low;
    const int start = Draw(0, span);
    for (int k = 0; k < span; ++k) {
        const int first = rules.low + (start + k) % span;
        if (GatherFollowing(rules, first, first, true, false, choices)) {
            return first;
        }
    }
    return 0;
}

/// One column of `lines` lines, or false when it missed the practised move (or, never from a total
/// the rules can reach, when no line could follow). `steered` seeks the practised move from the
/// first step on; otherwise the last step alone is held to it when no step has used it yet.
bool TryColumn(const Rules& rules, int lines, bool steered, std::vector<int>& column, Choices& choices) {
    column.clear();
    const int first =
        steered && rules.practised ? SteeredFirstLine(rules, choices) : Draw(rules.low, rules.high);
    if (first == 0) {
        return false;
    }
    column.push_back(first);
    std::int64_t total = first;
    bool practised = !rules.practised;
    for (int line = 1; line < lines; ++line) {
        const bool last = line == lines - 1;
        const bool seeking = !practised && (steered || last);
        const int previous = column.back() < 0 ? -column.back() : column.back();
        bool found = GatherFollowing(rules, total, previous, seeking, last, choices);
        if (!found && seeking && !last) {
            found = GatherFollowing(rules, total, previous, false, last, choices);
        }
        if (!found) {
            return false;
        }
        const int next = Pick(choices);
        practised = practised || StepMoves(static_cast<std::uint64_t>(total), next).Has(*rules.practised);
        column.push_back(next);
        total += next;
    }
    return practised;
}

Rules RulesOf(const CarrySetting& setting) {
    return {AllowedMoves(setting.mode), PractisedMove(setting.mode), PowerOfTen(setting.digits - 1),
            PowerOfTen(setting.digits)};
}

Choices MakeChoices(const Rules& rules) {
    Choices choices;
    choices.adds.reserve(static_cast<std::size_t>(rules.high - rules.low));
    choices.subs.reserve(static_cast<std::size_t>(rules.high - rules.low));
    return choices;
}

/// The steered column; should even that miss, a column that keeps to the allowed moves without the
/// practised one, which every total can be followed by (a direct step on the top digit's rod).
std::vector<int> Steered(const CarrySetting& setting, const Rules& rules, Choices& choices) {
    std::vector<int> column;
    column.reserve(static_cast<std::size_t>(setting.lines));
    if (TryColumn(rules, setting.lines, true, column, choices)) {
        return column;
    }
    platform::Log("CarryColumns: no column of " + std::to_string(setting.digits) +
                  " digits uses the practised move; drawn without it");
    Rules bounded = rules;
    bounded.practised.reset();
    TryColumn(bounded, setting.lines, false, column, choices);
    return column;
}

} // namespace

std::vector<int> CarryColumns::Draw(const CarrySetting& requested) {
    const CarrySetting setting = requested.Clamped();
    const Rules rules = RulesOf(setting);
    Choices choices = MakeChoices(rules);
    std::vector<int> column;
    column.reserve(static_cast<std::size_t>(setting.lines));
    for (int attempt = 0; attempt < FREE_ATTEMPTS; ++attempt) {
        if (TryColumn(rules, setting.lines, false, column, choices)) {
            return column;
        }
    }
    return Steered(setting, rules, choices);
}

std::vector<int> CarryColumns::DrawSteered(const CarrySetting& requested) {
    const CarrySetting setting = requested.Clamped();
    const Rules rules = RulesOf(setting);
    Choices choices = MakeChoices(rules);
    return Steered(setting, rules, choices);
}
