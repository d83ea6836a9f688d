#pragma once

#include "platform/Audio.h"
#include "platform/Component.h"

namespace platform {

/// Plays clips on the engine's audio output; silent when none is installed.
class AudioSource : public Component {
public:
    void PlayOneShot(const AudioClip& clip);
};

} // namespace platform
