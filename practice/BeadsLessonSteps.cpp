/*
 * Keeps a lesson's texts and target numbers in one constant table and hands it out as a read-only
 * view.
 */
#include "practice/BeadsLessonSteps.h"

#include <array>

namespace {

// With fewer rows than the size given, the rest would be null texts with target 0, a number to
// set.
constexpr std::array<LessonStep, 10> STEPS{{
    {"はりの下の1玉は、はりに寄せると\n1つで1です。", "A one-bead below the beam is worth 1\nwhen it is pushed up to the beam.", -1},
    {"はりの上の5玉は、はりに寄せると\n5です。", "The five-bead above the beam is worth 5\nwhen it is pushed down to the beam.", -1},
    {"いちばん右のけたが一の位です。\n定位点は3けたごとに千、百万の位を示します。",
     "The rightmost rod is the ones rod.\nA unit dot marks every third rod: thousands, millions.", -1},
    {"3を置いて「答える」を押しましょう。", "Set 3, then hand it in.", 3},
    {"7を置きましょう。5玉と1玉2つです。", "Set 7: the five-bead and two one-beads.", 7},
    {"0にしましょう。玉をすべてはりから離します。", "Set 0: every bead away from the beam.", 0},
    {"25を置きましょう。", "Set 25.", 25},
    {"48を置きましょう。", "Set 48.", 48},
    {"306を置きましょう。", "Set 306.", 306},
    {"729を置きましょう。", "Set 729.", 729},
}};

} // namespace

// The span points at static storage, so it stays valid after the call.
std::span<const LessonStep> BeadsLessonSteps() {
    return STEPS;
}
