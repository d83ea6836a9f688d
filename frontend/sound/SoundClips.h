#pragma once

#include <vector>

namespace sound {

/// The app's sound effects, synthesized at start: mono float samples in -1..1.
/// Ids: 0 bead click, 1 clearing sweep, 2 switch tick, 3-6 buttons, 7 selector.
class SoundClips {
public:
    static constexpr int COUNT = 8;

    /// The samples of clip `id` at `sampleRate` Hz; empty for an unknown id.
    static std::vector<float> Make(int id, int sampleRate);
};

} // namespace sound
