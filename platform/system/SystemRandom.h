#pragma once

#include "platform/Services.h"

#include <random>

namespace platform {

/// Uniform integers from a generator seeded once from the system's entropy source.
class SystemRandom : public IRandom {
public:
    SystemRandom() : _engine(std::random_device{}()) {}

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
    }

private:
    std::mt19937 _engine;
};

} // namespace platform
