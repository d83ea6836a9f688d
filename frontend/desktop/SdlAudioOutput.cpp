#include "frontend/desktop/SdlAudioOutput.h"

#include "platform/Audio.h"

#include <string>

namespace desktop {

void SdlAudioOutput::Open() {
    if (_subsystem) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log(std::string("audio: none (") + SDL_GetError() + "), running silently");
        return;
    }
    _subsystem = true;
    if (!OpenDevice()) {
        platform::Log(std::string("audio: no device (") + SDL_GetError() + "), running silently");
        return;
    }
    for (int id = 0; id < sound::SoundClips::COUNT; ++id) {
        _clips[static_cast<std::size_t>(id)] = sound::SoundClips::Make(id, SAMPLE_RATE);
    }
    _ready = true;
    _pausedAt = SDL_GetTicks64();
}

bool SdlAudioOutput::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlAudioOutput::Mix;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device wants behind the callback. A device
    // opens paused.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    _paused = true;
    return _device != 0;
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
    if (!_ready || clip.id < 0 || clip.id >= sound::SoundClips::COUNT) {
        return;
    }
    if (_device == 0 && !OpenDevice()) {
        return;
    }
    // The voice is in the mixer before the device resumes, so its first samples are the first mixed.
    SDL_LockAudioDevice(_device);
    _mixer.Play(_clips[static_cast<std::size_t>(clip.id)]);
    SDL_UnlockAudioDevice(_device);
    if (_paused) {
        _paused = false;
        SDL_PauseAudioDevice(_device, 0);
    }
}

int SdlAudioOutput::Rest() {
    if (_device == 0) {
        return -1;
    }
    if (!_paused) {
        SDL_LockAudioDevice(_device);
        const bool sounding = _mixer.ActiveVoices() != 0;
        SDL_UnlockAudioDevice(_device);
        if (sounding) {
            return SOUNDING_POLL_MS;
        }
        _paused = true;
        _pausedAt = SDL_GetTicks64();
        SDL_PauseAudioDevice(_device, 1);
    }
    // A paused device still wakes SDL's audio thread for every block of silence: only closing it
    // lets the thread end.
    const Uint64 paused = SDL_GetTicks64() - _pausedAt;
    if (paused >= _closeAfterMs) {
        SDL_CloseAudioDevice(_device);
        _device = 0;
        return -1;
    }
    return static_cast<int>(_closeAfterMs - paused);
}

void SdlAudioOutput::Mix(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    // SDL counts bytes: 2048 of them are 512 mono floats.
    output._mixer.Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
}

} // namespace desktop
