/*
 * Builds the sums of a complement lesson by listing every candidate in a range, keeping those that
 * need the lesson's move, and drawing from what is left. Draw makes one pool of small and one of
 * large sums and picks from them in turn, passing the last sum along so that it isn't repeated at
 * once. NeedsExactly is the filter, and relies on StepMoves for the moves.
 */
#include "practice/ComplementSums.h"

#include "platform/Services.h"

namespace {

constexpr int RESULT_TOP = 99;

struct Range {
    int startLow;
    int startHigh;
    int changeLow;
    int changeHigh;
};

// Both ends count, and changes are magnitudes that Pool gives their sign: 20 starts by 9 amounts
// make 180 candidates here.
constexpr Range SMALL_SUMS{0, 19, 1, 9};
constexpr Range LARGE_SUMS{10, 99, 10, 99};

/// Every sum of the range that the lesson takes, in a fixed order, so that one draw picks one.
std::vector<ComplementSum> Pool(const ComplementLessonPlan& lesson, const Range& range) {
    std::vector<ComplementSum> pool;
    for (int start = range.startLow; start <= range.startHigh; ++start) {
        for (int amount = range.changeLow; amount <= range.changeHigh; ++amount) {
            const ComplementSum sum{start, lesson.adding ? amount : -amount};
            if (ComplementSums::NeedsExactly(lesson, sum)) {
                pool.push_back(sum);
            }
        }
    }
    return pool;
}

/// One of the pool other than `previous`, in one draw: those after the excluded one move down by one.
ComplementSum DrawExcept(const std::vector<ComplementSum>& pool, const ComplementSum* previous) {
    // Stays -1 when the previous sum isn't in this pool, as when the large sums begin after a
    // small one; then the whole pool is open.
    int excluded = -1;
    for (std::size_t i = 0; previous != nullptr && i < pool.size(); ++i) {
        if (pool[i] == *previous) {
            excluded = static_cast<int>(i);
        }
    }
    const int size = static_cast<int>(pool.size());
    const int top = excluded >= 0 && size > 1 ? size - 1 : size;
    int index = platform::Engine().random->Range(0, top);
    // With four sums and number 1 excluded, the draw covers 0 to 2, and 1 and 2 become 2 and 3. A
    // pool of one has to repeat its sum.
    if (excluded >= 0 && size > 1 && index >= excluded) {
        ++index;
    }
    if (index < 0 || index >= size) {
        index = 0;
    }
    return pool[static_cast<std::size_t>(index)];
}

} // namespace

bool ComplementSums::NeedsExactly(const ComplementLessonPlan& lesson, ComplementSum sum) {
    const int result = sum.start + sum.change;
    // Checked before the cast below, which would turn a negative start into a huge number.
    if (sum.start < 0 || result < 0 || result > RESULT_TOP || sum.change == 0 || (sum.change > 0) != lesson.adding) {
        return false;
    }
    const RodMoves moves = StepMoves(static_cast<std::uint64_t>(sum.start), sum.change);
    RodMoves allowed;
    allowed.Add(RodMove::Direct);
    allowed.Add(lesson.move);
    // Both tests are needed: Within alone would take a sum of direct moves only. For the tens
    // lesson 49 + 1 is refused, as its carry onto the 4 goes through the five-bead.
    return moves.Has(lesson.move) && moves.Within(allowed);
}

std::vector<ComplementSum> ComplementSums::Draw(const ComplementLessonPlan& lesson) {
    const std::vector<ComplementSum> small = Pool(lesson, SMALL_SUMS);
    const std::vector<ComplementSum> large = Pool(lesson, LARGE_SUMS);
    std::vector<ComplementSum> sums;
    sums.reserve(COUNT);
    for (int i = 0; i < COUNT; ++i) {
        const std::vector<ComplementSum>& pool = i < SMALL || large.empty() ? small : large;
        // DrawExcept needs at least one sum to return, so an empty pool ends the list early.
        if (pool.empty()) {
            break;
        }
        sums.push_back(DrawExcept(pool, sums.empty() ? nullptr : &sums.back()));
    }
    return sums;
}
