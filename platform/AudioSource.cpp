/*
 * Hands each clip to the engine's audio output, which is looked up afresh on every call.
 */
#include "platform/AudioSource.h"

#include "platform/Services.h"

namespace platform {

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (IAudioOutput* audio = Engine().audio) {
        audio->PlayOneShot(clip);
    }
}

} // namespace platform
