#pragma once

#include "practice/ComplementMove.h"

#include <array>
#include <cstddef>
#include <span>

/// The complement lessons, in the order the lessons list gives them.
enum class ComplementLessonKind : std::uint8_t {
    FivesAdding,
    FivesTakingAway,
    TensAdding,
    TensTakingAway,
    MixedAdding,
    MixedTakingAway,
};

inline constexpr std::size_t COMPLEMENT_LESSON_COUNT = 6;

/// One shown move: the abacus is put on `start` at once, then `parts` (up to three, signed, 0 for
/// none) run one after another as automatic moves, bead group by bead group in the order the method
/// moves them; together they make `change`. The text names the move in one line.
struct ComplementDemoStep {
    int start;
    int change;
    std::array<int, 3> parts;
    const char* japanese;
    const char* english;
};

/// A lesson: the move its sums need, whether they add or take away, its title, the stem of its
/// objects' names ("Lesson" + stem + "Button"), and the moves it shows first.
struct ComplementLessonPlan {
    ComplementLessonKind kind;
    RodMove move;
    bool adding;
    const char* japanese;
    const char* english;
    const char* name;
    std::span<const ComplementDemoStep> demo;
};

std::span<const ComplementLessonPlan> ComplementLessons();
const ComplementLessonPlan& ComplementLessonOf(ComplementLessonKind kind);
