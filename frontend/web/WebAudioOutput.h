#pragma once

#include "platform/Services.h"

namespace web {

/// Plays the synthesized clips through the page's audio context. Browsers let a page make sound only
/// after a touch or a click, so the context is made and the clips synthesized at the first one
/// (Unlock); until then plays are ignored.
class WebAudioOutput : public platform::IAudioOutput {
public:
    /// Called from every press and release until the browser lets the page play.
    void Unlock();
    bool IsUnlocked() const { return _sampleRate > 0; }
    void PlayOneShot(const platform::AudioClip& clip) override;

private:
    int _sampleRate = 0;
};

} // namespace web
