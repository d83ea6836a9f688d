/*
 * Feeds SDL's audio callback from a voice mixer. The constructor opens the device and fills the
 * clips; PlayOneShot adds a voice from the caller's thread, and Mix pulls the sound out on SDL's
 * audio thread.
 */
#include "frontend/desktop/SdlAudioOutput.h"

#include "platform/Audio.h"

#include <string>

namespace desktop {

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log(std::string("audio: none (") + SDL_GetError() + "), running silently");
        return;
    }
    // Kept apart from _device, so that the destructor also quits the subsystem when no device
    // opened.
    _subsystem = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlAudioOutput::Mix;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device wants behind the callback.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) {
        platform::Log(std::string("audio: no device (") + SDL_GetError() + "), running silently");
        return;
    }
    // SDL opens a device paused, so the clips are complete before the first callback.
    for (int id = 0; id < sound::SoundClips::COUNT; ++id) {
        _clips[static_cast<std::size_t>(id)] = sound::SoundClips::Make(id, SAMPLE_RATE);
    }
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::PlayOneShot(const platform::AudioClip& clip) {
    if (_device == 0 || clip.id < 0 || clip.id >= sound::SoundClips::COUNT) {
        return;
    }
    // The lock holds off the callback while the mixer changes.
    SDL_LockAudioDevice(_device);
    _mixer.Play(_clips[static_cast<std::size_t>(clip.id)]);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioOutput::Mix(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    // SDL counts bytes: 2048 of them are 512 mono floats.
    output._mixer.Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
}

} // namespace desktop
