#include "frontend/sound/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound {
namespace {

constexpr float TAU = 2.0F * std::numbers::pi_v<float>;

/// A small deterministic noise source, so that every start sounds the same.
class Noise {
public:
    float Next() {
        _state = _state * 1664525U + 1013904223U;
        return static_cast<float>(_state >> 8) / static_cast<float>(1U << 23) - 1.0F;
    }

private:
    std::uint32_t _state = 22222U;
};

/// Adds a knock of wood at `start` seconds: a noise transient through a resonance, plus the decaying
/// partials of a small hard body.
void AddKnock(std::vector<float>& out, int rate, float start, float pitch, float gain, Noise& noise) {
    const auto first = static_cast<std::size_t>(start * static_cast<float>(rate));
    const auto length = static_cast<std::size_t>(0.07F * static_cast<float>(rate));
    const float partials[][3] = {{1.0F, 1.0F, 70.0F}, {2.32F, 0.55F, 110.0F}, {4.1F, 0.25F, 160.0F}};
    float low = 0.0F;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float sample = 0.0F;
        for (const auto& partial : partials) {
            sample += partial[1] * std::sin(TAU * pitch * partial[0] * t) * std::exp(-partial[2] * t);
        }
        low += 0.35F * (noise.Next() - low);
        sample += 0.9F * low * std::exp(-420.0F * t);
        out[first + i] += gain * sample;
    }
}

void AddTone(std::vector<float>& out, int rate, float start, float duration, float fromHz, float toHz,
             float gain, float decay) {
    const auto first = static_cast<std::size_t>(start * static_cast<float>(rate));
    const auto length = static_cast<std::size_t>(duration * static_cast<float>(rate));
    float phase = 0.0F;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float hz = fromHz + (toHz - fromHz) * (t / duration);
        phase += TAU * hz / static_cast<float>(rate);
        const float attack = std::min(1.0F, t / 0.003F);
        out[first + i] += gain * attack * std::exp(-decay * t) * std::sin(phase);
    }
}

/// Fades the last milliseconds out, so that no clip ends on a step.
void FadeTail(std::vector<float>& out, int rate) {
    const std::size_t fade = std::min(out.size(), static_cast<std::size_t>(rate / 200));
    for (std::size_t i = 0; i < fade; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

} // namespace

std::vector<float> SoundClips::Make(int id, int sampleRate) {
    if (id < 0 || id >= COUNT || sampleRate <= 0) {
        return {};
    }
    const auto seconds = [sampleRate](float s) {
        return static_cast<std::size_t>(s * static_cast<float>(sampleRate));
    };
    Noise noise;
    std::vector<float> out;
    switch (id) {
    case 0: // one bead knocks against the next
        out.assign(seconds(0.08F), 0.0F);
        AddKnock(out, sampleRate, 0.0F, 1850.0F, 0.55F, noise);
        break;
    case 1: { // the hand sweeps the beads: a swish under a quick run of knocks
        out.assign(seconds(0.55F), 0.0F);
        float band = 0.0F;
        float low = 0.0F;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
            const float envelope = std::sin(std::numbers::pi_v<float> * std::min(1.0F, t / 0.5F));
            low += 0.08F * (noise.Next() - low);
            band += 0.5F * (low - band);
            out[i] += 0.5F * envelope * (low - band * 0.6F);
        }
        for (int k = 0; k < 13; ++k) {
            const float t = 0.04F + static_cast<float>(k) * 0.028F;
            AddKnock(out, sampleRate, t, 1700.0F + static_cast<float>(k % 3) * 140.0F, 0.22F, noise);
        }
        break;
    }
    case 2: // a small switch snaps over
        out.assign(seconds(0.04F), 0.0F);
        AddTone(out, sampleRate, 0.0F, 0.04F, 3200.0F, 2600.0F, 0.35F, 140.0F);
        AddKnock(out, sampleRate, 0.0F, 2600.0F, 0.2F, noise);
        break;
    case 3:
    case 4:
    case 5:
    case 6: { // a soft pop, a little higher for each button
        const float pitch = 620.0F + static_cast<float>(id - 3) * 110.0F;
        out.assign(seconds(0.12F), 0.0F);
        AddTone(out, sampleRate, 0.0F, 0.12F, pitch * 1.5F, pitch, 0.45F, 38.0F);
        break;
    }
    case 7: // two quick rising blips
        out.assign(seconds(0.11F), 0.0F);
        AddTone(out, sampleRate, 0.0F, 0.05F, 1100.0F, 1150.0F, 0.3F, 45.0F);
        AddTone(out, sampleRate, 0.05F, 0.06F, 1500.0F, 1560.0F, 0.3F, 45.0F);
        break;
    default:
        break;
    }
    for (float& sample : out) {
        sample = std::tanh(sample);
    }
    FadeTail(out, sampleRate);
    return out;
}

} // namespace sound
