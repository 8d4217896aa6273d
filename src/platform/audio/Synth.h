#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace hopline::platform {

// Renders a sound from its parameters into 16-bit stereo samples (left, right, left, ...) at Synth::Rate.
class Synth {
public:
    static constexpr int Rate = 44100;

    static std::vector<std::int16_t> Render(const SoundRecipe& recipe);

private:
    static void Tone(const SoundRecipe& recipe, float from, float to, std::vector<std::int16_t>& out);
};

}  // namespace hopline::platform
