/*
 * Compares the abacus with a target digit by digit and words the outcome in English or Japanese.
 * WrongPlace yields a place that NotYet turns into a sentence through PlaceName; its -1 means
 * there is nothing to correct.
 */
#include "practice/LessonCheck.h"

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"

#include <array>

namespace {

constexpr std::uint64_t TEN = 10;
constexpr std::array<const char*, 4> ENGLISH_PLACES{"the ones rod", "the tens rod", "the hundreds rod",
                                                    "the thousands rod"};
constexpr std::array<const char*, 4> JAPANESE_PLACES{"一の位", "十の位", "百の位", "千の位"};

} // namespace

int LessonCheck::WrongPlace(const Soroban& abacus, std::uint64_t target) {
    int wrong = -1;
    for (int i = abacus.onesPlaceIndex; i < abacus.DigitNum; ++i) {
        const auto digit = static_cast<int>(target % TEN);
        target /= TEN;
        if (abacus.Rod(i).GetValue() != digit) {
            // Later rods overwrite earlier ones, so the highest wrong place remains: with 47 on
            // the abacus and a target of 52, place 0 and then place 1 differ, and 1 is returned.
            wrong = i - abacus.onesPlaceIndex;
        }
    }
    return wrong;
}

std::string LessonCheck::PlaceName(int place, bool japanese) {
    if (place >= 0 && static_cast<std::size_t>(place) < ENGLISH_PLACES.size()) {
        return japanese ? JAPANESE_PLACES[static_cast<std::size_t>(place)]
                        : ENGLISH_PLACES[static_cast<std::size_t>(place)];
    }
    // Places count from 0 but rods from 1, so place 4 is "rod 5 from the right".
    const std::string n = std::to_string(place + 1);
    return japanese ? "右から" + n + "本目のけた" : "rod " + n + " from the right";
}

std::string LessonCheck::NotYet(int place, bool japanese) {
    const std::string name = PlaceName(place, japanese);
    return japanese ? "もう一度：" + name + "がちがいます。" : "Not yet: look at " + name + ".";
}
