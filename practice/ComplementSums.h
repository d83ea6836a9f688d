#pragma once

#include "practice/ComplementLessons.h"

#include <vector>

/// A sum of a complement lesson: the number the learner sets, and the signed change worked on it.
struct ComplementSum {
    int start;
    int change;
    friend bool operator==(const ComplementSum&, const ComplementSum&) = default;
};

namespace ComplementSums {

/// Sums in a lesson.
inline constexpr int COUNT = 10;
/// How many of them come first with a one-digit change on a start below 20.
inline constexpr int SMALL = 5;

/// Whether the sum goes the lesson's way and needs the lesson's move, with no move but direct ones
/// beside it (a ten-complement's step onto the tens rod is one).
bool NeedsExactly(const ComplementLessonPlan& lesson, ComplementSum sum);

/// The lesson's ten sums, drawn through the engine's random source: the first `SMALL` change a
/// start of 0-19 by one digit, the rest a start of 10-99 by two digits, every result within 0-99
/// and each sum other than the one before it.
std::vector<ComplementSum> Draw(const ComplementLessonPlan& lesson);

} // namespace ComplementSums
