#pragma once

#include "platform/fakes/FakeRandom.h"

#include <deque>
#include <utility>
#include <vector>

namespace testing_support {

/// Answers with the scripted values first (each must lie in the range asked for), then with a
/// seeded source; records every range asked for, in order.
class ScriptedRandom : public platform::IRandom {
public:
    explicit ScriptedRandom(std::vector<int> script = {}) : _script(script.begin(), script.end()) {}

    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        if (_script.empty()) {
            return _fallback.Range(minInclusive, maxExclusive);
        }
        const int value = _script.front();
        _script.pop_front();
        if (value < minInclusive || value >= maxExclusive) {
            outOfRange = true;
        }
        return value;
    }

    bool Exhausted() const { return _script.empty(); }

    std::vector<std::pair<int, int>> ranges;
    /// Set when a scripted value did not fit the range it answered.
    bool outOfRange = false;

private:
    std::deque<int> _script;
    platform::FakeRandom _fallback{7};
};

/// A source stuck on the bottom of every range, as a broken generator might be.
class StuckRandom : public platform::IRandom {
public:
    int Range(int minInclusive, int /*maxExclusive*/) override { return minInclusive; }
};

/// Installs a source as the engine's random numbers for its lifetime.
class WithRandom {
public:
    explicit WithRandom(platform::IRandom& random) : _installed(Services(random)) {}

private:
    static platform::Services Services(platform::IRandom& random) {
        platform::Services services = platform::Engine();
        services.random = &random;
        return services;
    }
    platform::ScopedServices _installed;
};

} // namespace testing_support
