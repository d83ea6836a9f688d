#pragma once

#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "frontend/headless/HeadlessRunner.h"

#include <vector>

namespace bench_support {

/// Fingers each holding a bead of their own and dragging it up and down: first the five-beads from
/// rod 0 leftwards, then the one-beads next to the beam.
class BeadFingers {
public:
    BeadFingers(headless::HeadlessRunner& runner, const Soroban& soroban, int count) : _runner(runner) {
        for (int i = 0; i < count; ++i) {
            const int rod = i % soroban.DigitNum;
            const platform::Transform& bead = i < soroban.DigitNum ? soroban.Rod(rod).FiveBead().transform()
                                                                   : soroban.Rod(rod).OneBead(0).transform();
            const platform::Vector3 at = bead.position();
            _fingers.push_back({_runner.PressWorld(at), at});
        }
        _runner.Step();
    }

    /// Moves every finger one step along its stroke, for the next frame.
    void Move() {
        _offset = _offset >= STROKE ? -STROKE : _offset + 1.0F;
        for (const Finger& finger : _fingers) {
            _runner.MoveWorld(finger.id, {finger.start.x, finger.start.y + _offset, 0.0F});
        }
    }

private:
    /// World units each way from where the finger went down: beyond a bead's travel, so it hits its ends.
    static constexpr float STROKE = 40.0F;

    struct Finger {
        int id;
        platform::Vector3 start;
    };

    headless::HeadlessRunner& _runner;
    std::vector<Finger> _fingers;
    float _offset = 0.0F;
};

} // namespace bench_support
