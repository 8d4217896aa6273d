#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hopline::platform {
namespace {

// The sample of a waveform at a phase in turns (0..1); noise comes from its own small generator, so a sound is
// the same on every run.
float Wave(Waveform waveform, float phase, std::uint32_t& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Waveform::Square:
            return phase < 0.5f ? 0.6f : -0.6f;
        case Waveform::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Waveform::Saw:
            return 0.7f * (2 * phase - 1);
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
    }
    return 0;
}

// Rises over the attack, falls over the decay at the end, so no sound clicks on or off.
float Envelope(const SoundRecipe& recipe, float t) {
    const float rise = recipe.attack > 0 ? std::min(t / recipe.attack, 1.0f) : 1.0f;
    const float left = recipe.length - t;
    const float fall = recipe.decay > 0 ? std::clamp(left / recipe.decay, 0.0f, 1.0f) : 1.0f;
    return rise * fall;
}

float Semitones(float pitch, int steps) { return pitch * std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

}  // namespace

std::vector<std::int16_t> Synth::Render(const SoundRecipe& recipe) {
    std::vector<std::int16_t> out;
    if (recipe.notes.empty()) {
        Tone(recipe, recipe.pitch, recipe.pitchEnd, out);
        return out;
    }
    for (const int note : recipe.notes) {
        if (note < 0) {
            out.resize(out.size() + 2 * static_cast<std::size_t>(recipe.length * Rate), 0);
            continue;
        }
        Tone(recipe, Semitones(recipe.pitch, note), Semitones(recipe.pitchEnd, note), out);
    }
    return out;
}

// The pitch slides exponentially, as the ear hears an even slide.
void Synth::Tone(const SoundRecipe& recipe, float from, float to, std::vector<std::int16_t>& out) {
    const int samples = static_cast<int>(recipe.length * Rate);
    std::uint32_t noise = 0x2545F491u;
    float phase = 0;
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float pitch = from * std::pow(to / from, t / recipe.length);
        phase = std::fmod(phase + pitch / Rate, 1.0f);
        const float value = Wave(recipe.waveform, phase, noise) * Envelope(recipe, t) * recipe.volume;
        const auto sample = static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
        out.push_back(sample);
        out.push_back(sample);
    }
}

}  // namespace hopline::platform
