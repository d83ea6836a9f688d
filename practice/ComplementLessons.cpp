/*
 * Holds the fixed script of the complement lessons: for each lesson, a title, the move its sums
 * are drawn for and the worked moves it shows first. The demo tables are compile-time arrays that
 * the lesson table points into through spans, and two accessors give out the whole table or one
 * row of it. Nothing here changes while the program runs, so callers may keep the references and
 * spans they get. In each demo step the parts add up to the change, and no rod leaves 0 to 9 on
 * the way.
 */
#include "practice/ComplementLessons.h"

namespace {

// The moves shown are those of the method's order: the five-bead or the one-beads of this rod
// first, the tens rod last when adding; the tens rod first when taking away.
constexpr std::array<ComplementDemoStep, 4> FIVES_ADDING{{
    {3, 4, {5, -1, 0}, "＋4：5玉を入れて1玉をはらう", "+4: put the five-bead down, take one one-bead away"},
    {4, 3, {5, -2, 0}, "＋3：5玉を入れて1玉を2つはらう", "+3: put the five-bead down, take two one-beads away"},
    {4, 2, {5, -3, 0}, "＋2：5玉を入れて1玉を3つはらう", "+2: put the five-bead down, take three one-beads away"},
    {4, 1, {5, -4, 0}, "＋1：5玉を入れて1玉を4つはらう", "+1: put the five-bead down, take four one-beads away"},
}};

// Each start has too few one-beads for the change to come off directly, yet room for the ones put
// in first. For 6 − 3, two go in (8), then the five-bead comes off (3).
constexpr std::array<ComplementDemoStep, 4> FIVES_TAKING_AWAY{{
    {5, -4, {1, -5, 0}, "－4：1玉を入れて5玉をはらう", "−4: put one one-bead in, take the five-bead away"},
    {6, -3, {2, -5, 0}, "－3：1玉を2つ入れて5玉をはらう", "−3: put two one-beads in, take the five-bead away"},
    {6, -2, {3, -5, 0}, "－2：1玉を3つ入れて5玉をはらう", "−2: put three one-beads in, take the five-bead away"},
    {5, -1, {4, -5, 0}, "－1：1玉を4つ入れて5玉をはらう", "−1: put four one-beads in, take the five-bead away"},
}};

// Each start has the beads that its first part takes off this rod, so no five-bead exchange is
// needed: 9 + 7 goes 9, 6, 16. A start of 5 for +7 would need one and belong to the mixed moves.
constexpr std::array<ComplementDemoStep, 5> TENS_ADDING{{
    {4, 9, {-1, 10, 0}, "＋9：1玉を1つはらって、\n十の位に1を入れる", "+9: take one one-bead away,\nput one in on the tens rod"},
    {3, 8, {-2, 10, 0}, "＋8：1玉を2つはらって、\n十の位に1を入れる", "+8: take two one-beads away,\nput one in on the tens rod"},
    {9, 7, {-3, 10, 0}, "＋7：1玉を3つはらって、\n十の位に1を入れる", "+7: take three one-beads away,\nput one in on the tens rod"},
    {4, 6, {-4, 10, 0}, "＋6：1玉を4つはらって、\n十の位に1を入れる", "+6: take four one-beads away,\nput one in on the tens rod"},
    {5, 5, {-5, 10, 0}, "＋5：5玉をはらって、\n十の位に1を入れる", "+5: take the five-bead away,\nput one in on the tens rod"},
}};

// With the ten taken first, the ones digit must have room for the rest as it stands: 12 − 9 goes
// 12, 2, 3.
constexpr std::array<ComplementDemoStep, 5> TENS_TAKING_AWAY{{
    {12, -9, {-10, 1, 0}, "－9：十の位の1をはらって、\n1玉を1つ入れる", "−9: take one off the tens rod,\nput one one-bead in"},
    {11, -8, {-10, 2, 0}, "－8：十の位の1をはらって、\n1玉を2つ入れる", "−8: take one off the tens rod,\nput two one-beads in"},
    {10, -7, {-10, 3, 0}, "－7：十の位の1をはらって、\n1玉を3つ入れる", "−7: take one off the tens rod,\nput three one-beads in"},
    {10, -6, {-10, 4, 0}, "－6：十の位の1をはらって、\n1玉を4つ入れる", "−6: take one off the tens rod,\nput four one-beads in"},
    {10, -5, {-10, 5, 0}, "－5：十の位の1をはらって、\n5玉を入れる", "−5: take one off the tens rod,\nput the five-bead down"},
}};

// Here all three parts are used. The starts have the five-bead down but too few one-beads to take
// the rest off directly: 6 + 7 goes 6, 8, 3, 13.
constexpr std::array<ComplementDemoStep, 4> MIXED_ADDING{{
    {5, 6, {1, -5, 10}, "＋6：1玉を入れて5玉をはらい、\n十の位に1を入れる",
     "+6: put one one-bead in, take the five-bead away,\nthen put one in on the tens rod"},
    {6, 7, {2, -5, 10}, "＋7：1玉を2つ入れて5玉をはらい、\n十の位に1を入れる",
     "+7: put two one-beads in, take the five-bead away,\nthen put one in on the tens rod"},
    {5, 8, {3, -5, 10}, "＋8：1玉を3つ入れて5玉をはらい、\n十の位に1を入れる",
     "+8: put three one-beads in, take the five-bead away,\nthen put one in on the tens rod"},
    {5, 9, {4, -5, 10}, "＋9：1玉を4つ入れて5玉をはらい、\n十の位に1を入れる",
     "+9: put four one-beads in, take the five-bead away,\nthen put one in on the tens rod"},
}};

// The one-beads left after the ten has gone are too many for the rest to go in directly, so the
// five-bead goes down and the surplus comes off: 13 − 7 goes 13, 3, 8, 6.
constexpr std::array<ComplementDemoStep, 4> MIXED_TAKING_AWAY{{
    {14, -6, {-10, 5, -1}, "－6：十の位の1をはらって、\n5玉を入れて1玉をはらう",
     "−6: take one off the tens rod,\nput the five-bead down, take one one-bead away"},
    {13, -7, {-10, 5, -2}, "－7：十の位の1をはらって、\n5玉を入れて1玉を2つはらう",
     "−7: take one off the tens rod,\nput the five-bead down, take two one-beads away"},
    {14, -8, {-10, 5, -3}, "－8：十の位の1をはらって、\n5玉を入れて1玉を3つはらう",
     "−8: take one off the tens rod,\nput the five-bead down, take three one-beads away"},
    {14, -9, {-10, 5, -4}, "－9：十の位の1をはらって、\n5玉を入れて1玉を4つはらう",
     "−9: take one off the tens rod,\nput the five-bead down, take four one-beads away"},
}};

using enum ComplementLessonKind;

// The rows must stand in the order of the enum, because ComplementLessonOf uses the kind's value
// as the index and doesn't look at the row's own kind. A span lets the demos differ in length,
// four steps or five.
constexpr std::array<ComplementLessonPlan, COMPLEMENT_LESSON_COUNT> LESSONS{{
    {FivesAdding, RodMove::FiveComplement, true, "5の合成（たし算）", "Fives: adding", "FivesAdding",
     FIVES_ADDING},
    {FivesTakingAway, RodMove::FiveComplement, false, "5の分解（ひき算）", "Fives: taking away",
     "FivesTakingAway", FIVES_TAKING_AWAY},
    {TensAdding, RodMove::TenComplement, true, "10の合成（たし算）", "Tens: adding", "TensAdding", TENS_ADDING},
    {TensTakingAway, RodMove::TenComplement, false, "10の分解（ひき算）", "Tens: taking away", "TensTakingAway",
     TENS_TAKING_AWAY},
    {MixedAdding, RodMove::MixedComplement, true, "5と10の合成（たし算）", "Fives and tens: adding",
     "MixedAdding", MIXED_ADDING},
    {MixedTakingAway, RodMove::MixedComplement, false, "5と10の分解（ひき算）", "Fives and tens: taking away",
     "MixedTakingAway", MIXED_TAKING_AWAY},
}};

} // namespace

std::span<const ComplementLessonPlan> ComplementLessons() {
    return LESSONS;
}

const ComplementLessonPlan& ComplementLessonOf(ComplementLessonKind kind) {
    // A value outside the table makes at() throw instead of reading past the end.
    return LESSONS.at(static_cast<std::size_t>(kind));
}
