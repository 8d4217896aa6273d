#pragma once
#include <string>
#include <vector>

namespace hopline::platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// How one sound is made: a tone whose pitch slides from `pitch` to `pitchEnd` (Hz) over its length, shaped by an
// attack and a decay, or, with notes, a melody of such tones one after the other (a music loop). Every sound the
// game plays is made from one of these; none is a recording.
struct SoundRecipe {
    std::string name;
    Waveform waveform = Waveform::Sine;
    float pitch = 440;
    float pitchEnd = 440;
    // Seconds: the whole sound, or one note of a melody.
    float length = 0.2f;
    float attack = 0.005f;
    float decay = 0.1f;
    float volume = 0.5f;
    // Semitones above `pitch` (a negative one is a rest); a melody loops when it is music.
    std::vector<int> notes;
    bool music = false;
};

}  // namespace hopline::platform
