#pragma once

#include "practice/ReadingSetting.h"

#include <vector>

/// One round of bead reading: ten numbers and the answers given to them.
class ReadingRound {
public:
    static constexpr int ITEMS = 10;

    /// Draws the round's numbers from the engine's random source: exactly `digits` digits each (a
    /// one-digit number is never 0), none the same as the one before.
    void Begin(const ReadingSetting& requested);
    /// Takes the answer to the current number and moves on; ignored once the round is over.
    void Answer(int value);

    const ReadingSetting& setting() const { return _setting; }
    const std::vector<int>& numbers() const { return _numbers; }
    const std::vector<int>& answers() const { return _answers; }
    /// The number being asked, or 0 once the round is over.
    int Current() const;
    /// How many numbers have been answered.
    int Answered() const { return static_cast<int>(_answers.size()); }
    bool Finished() const { return !_numbers.empty() && _answers.size() == _numbers.size(); }
    int Score() const;

private:
    ReadingSetting _setting;
    std::vector<int> _numbers;
    std::vector<int> _answers;
};
