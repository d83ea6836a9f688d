#include "frontend/web/WebAudioOutput.h"

#include "frontend/sound/SoundClips.h"
#include "frontend/sound/VoiceMixer.h"
#include "frontend/web/BrowserCalls.h"
#include "platform/Audio.h"

#include <vector>

namespace web {

void WebAudioOutput::Unlock() {
    const int rate = soroban_audio_unlock();
    if (rate <= 0 || _sampleRate > 0) {
        return;
    }
    _sampleRate = rate;
    // The page keeps its own copy of every clip; these samples are not needed after the upload.
    for (int id = 0; id < sound::SoundClips::COUNT; ++id) {
        const std::vector<float> samples = sound::SoundClips::Make(id, rate);
        soroban_audio_store_clip(id, samples.data(), static_cast<int>(samples.size()), rate);
    }
}

void WebAudioOutput::PlayOneShot(const platform::AudioClip& clip) {
    if (_sampleRate <= 0 || clip.id < 0 || clip.id >= sound::SoundClips::COUNT) {
        return;
    }
    // The page mixes; its voices play at the desktop mixer's gain, so both sound alike.
    soroban_audio_play(clip.id, sound::VoiceMixer::VOICE_GAIN);
}

} // namespace web
