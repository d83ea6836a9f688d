#pragma once

#include "platform/Audio.h"
#include "platform/Services.h"

#include <vector>

namespace platform {

/// Records the id of every clip played, in order.
class FakeAudioOutput : public IAudioOutput {
public:
    std::vector<int> played;

    void PlayOneShot(const AudioClip& clip) override { played.push_back(clip.id); }
};

} // namespace platform
