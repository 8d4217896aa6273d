#pragma once
#include <string>

#include "platform/audio/SoundRecipe.h"
#include "platform/scene/Event.h"

namespace hopline::platform {

// Where sound goes: the machine's sound device, or SDL's dummy driver, which plays to nowhere (runs without a
// window, tests). A machine without a usable device falls back to the dummy driver by itself.
enum class AudioOutput { Device, Silent };

// The game's sound through SDL2_mixer: short effects on channels of their own and one music loop, each with its
// volume, and a mute over both. Sounds are rendered from their recipes once per run and kept by name; on the dummy
// driver nothing is heard, so they are kept by name unrendered and still play (and are told of) by name.
class Mixer {
public:
    // Opens once per run; later calls keep what is open. False only when not even the dummy driver opens.
    static bool Open(AudioOutput output);
    static void Close();
    static bool IsOpen();
    // "dummy" when nothing is heard.
    static std::string Driver();

    // Renders (unless the dummy driver is open) and keeps the sound under its name; one of that name already kept
    // stays.
    static void Add(const SoundRecipe& recipe);
    static bool Has(const std::string& name);
    // An effect, over whatever else plays; a name never added is warned about once.
    static void Play(const std::string& name);
    // Loops until another music or StopMusic; the music already playing goes on undisturbed.
    static void PlayMusic(const std::string& name);
    static void StopMusic();
    static const std::string& Music();

    // 0..1 each.
    static void SetEffectsVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetMuted(bool muted);
    static bool Muted();

    // Every sound started, effect or music, by name: what a test listens to.
    static inline Event<std::string> PlayedEvent;

private:
    static void ApplyVolumes();
};

}  // namespace hopline::platform
