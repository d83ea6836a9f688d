/*
 * Begin fills the list of numbers and Answer appends to a second list, whose length is the only
 * position kept: Current reads the number at that index, and Score compares the two lists pair by
 * pair.
 */
#include "practice/ReadingRound.h"

#include "platform/Services.h"
#include "ui/PowerOfTen.h"

void ReadingRound::Begin(const ReadingSetting& requested) {
    _setting = requested.Clamped();
    const int low = PowerOfTen(_setting.digits - 1);
    const int high = PowerOfTen(_setting.digits);
    _numbers.clear();
    _answers.clear();
    _numbers.reserve(ITEMS);
    _answers.reserve(ITEMS);
    int previous = 0;
    for (int i = 0; i < ITEMS; ++i) {
        // One draw from the values less the previous one: those above it move down by one.
        int v = platform::Engine().random->Range(low, i == 0 ? high : high - 1);
        // With one digit, low is 1 and high 10: after a 4 the draw covers 1 to 8, and 4 to 8
        // become 5 to 9.
        if (i > 0 && v >= previous) {
            ++v;
        }
        _numbers.push_back(v);
        previous = v;
    }
}

void ReadingRound::Answer(int value) {
    if (_answers.size() < _numbers.size()) {
        _answers.push_back(value);
    }
}

int ReadingRound::Current() const {
    return _answers.size() < _numbers.size() ? _numbers[_answers.size()] : 0;
}

int ReadingRound::Score() const {
    int score = 0;
    for (std::size_t i = 0; i < _answers.size(); ++i) {
        score += _answers[i] == _numbers[i] ? 1 : 0;
    }
    return score;
}
