#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"
#include "platform/data/Result.h"

namespace hopline::platform {

// The sounds file: a JSON object whose "sounds" list holds one object per sound (name, waveform, pitch, pitchEnd,
// length, attack, decay, volume, notes, music). Values are kept within bounds (a length of at most MaxSeconds, at
// most MaxNotes notes); a sound with a bad field is skipped with a warning naming it, the rest are kept.
class SoundBook {
public:
    static constexpr float MaxSeconds = 30;
    static constexpr std::size_t MaxNotes = 256;
    static constexpr std::size_t MaxBytes = 1 << 20;

    static Result<std::vector<SoundRecipe>> Parse(std::string_view text);
    static Result<std::vector<SoundRecipe>> Load(const std::filesystem::path& path);
};

}  // namespace hopline::platform
