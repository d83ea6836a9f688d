#pragma once

#include "platform/Services.h"

#include <cstdint>
#include <random>

namespace platform {

/// A seeded source, so that a test can replay and predict every draw. `draws` counts the calls.
class FakeRandom : public IRandom {
public:
    explicit FakeRandom(std::uint32_t seed = 1) : _engine(seed) {}

    int Range(int minInclusive, int maxExclusive) override {
        ++draws;
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
        return distribution(_engine);
    }

    long draws = 0;

private:
    std::mt19937 _engine;
};

} // namespace platform
