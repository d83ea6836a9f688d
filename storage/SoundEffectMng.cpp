/*
 * Fetches the audio source once in Start and plays clips by their index in the list; until then,
 * or when the object has no audio source, a play request does nothing.
 */
#include "storage/SoundEffectMng.h"

#include "platform/AudioSource.h"
#include "platform/FindService.h"
#include "platform/GameObject.h"

void SoundEffectMng::Start() {
    _audioSource = gameObject().GetComponent<platform::AudioSource>();
}

void SoundEffectMng::PlayOneShot(int clipid) {
    if (clipid < 0 || static_cast<std::size_t>(clipid) >= SoundEffectClips.size() || !IsSoundOn) {
        return;
    }
    if (_audioSource != nullptr) {
        _audioSource->PlayOneShot(SoundEffectClips[static_cast<std::size_t>(clipid)]);
    }
}

SoundEffectMng* SoundEffectMng::Find(const platform::Component& consumer) {
    return platform::FindService<SoundEffectMng>(consumer, "SoundEffectMng");
}
