#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/scene/Log.h"

namespace hopline::platform {
namespace {

// Channel 0 is kept for the music loop; effects take any other that is free.
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

// Mix_QuickLoad_RAW plays the samples where they lie, so they stay beside their chunk. On the dummy driver a sound
// has neither: it plays to nowhere, so it is kept by name only and never rendered.
struct Sound {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
    bool music = false;
};

struct MixerState {
    // At the program's end the audio thread may still be mixing: it is stopped before the sounds it reads go.
    ~MixerState() {
        if (!open) return;
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }

    bool open = false;
    // The dummy driver is open, the one that plays to nowhere.
    bool silent = false;
    std::map<std::string, std::unique_ptr<Sound>> sounds;
    std::set<std::string> warned;
    std::string music;
    float effects = 1;
    float musicVolume = 1;
    bool muted = false;
};

MixerState& State() {
    static MixerState state;
    return state;
}

bool OpenDriver(const char* driver) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(Synth::Rate, AUDIO_S16SYS, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int Level(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

bool Mixer::Open(AudioOutput output) {
    MixerState& s = State();
    if (s.open) return true;
    if (output == AudioOutput::Device && !OpenDriver(nullptr))
        Log::Info("no sound device ({}); sound plays to the dummy driver", SDL_GetError());
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr) && !OpenDriver("dummy")) {
        Log::Warning("sound is off: {}", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    s.open = true;
    s.silent = Driver() == "dummy";
    ApplyVolumes();
    return true;
}

void Mixer::Close() {
    MixerState& s = State();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : s.sounds)
        if (sound->chunk) Mix_FreeChunk(sound->chunk);
    s.sounds.clear();
    s.music.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool Mixer::IsOpen() { return State().open; }

std::string Mixer::Driver() {
    const char* driver = IsOpen() ? SDL_GetCurrentAudioDriver() : nullptr;
    return driver ? driver : "";
}

void Mixer::Add(const SoundRecipe& recipe) {
    MixerState& s = State();
    if (!s.open || s.sounds.contains(recipe.name)) return;
    auto sound = std::make_unique<Sound>();
    sound->music = recipe.music;
    if (s.silent) {
        s.sounds[recipe.name] = std::move(sound);
        return;
    }
    sound->samples = Synth::Render(recipe);
    sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                     static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
    if (!sound->chunk) {
        Log::Warning("sound {} cannot be made: {}", recipe.name, Mix_GetError());
        return;
    }
    s.sounds[recipe.name] = std::move(sound);
}

bool Mixer::Has(const std::string& name) { return State().sounds.contains(name); }

void Mixer::Play(const std::string& name) {
    MixerState& s = State();
    const auto it = s.sounds.find(name);
    if (it == s.sounds.end()) {
        if (s.open && s.warned.insert(name).second) Log::Warning("there is no sound named \"{}\"", name);
        return;
    }
    // With every channel busy the newest effect is dropped: a short sound is not worth cutting another for.
    if (it->second->chunk) Mix_PlayChannel(-1, it->second->chunk, 0);
    PlayedEvent.Invoke(name);
}

void Mixer::PlayMusic(const std::string& name) {
    MixerState& s = State();
    const auto it = s.sounds.find(name);
    if (it == s.sounds.end() || s.music == name) return;
    s.music = name;
    if (it->second->chunk) Mix_PlayChannel(kMusicChannel, it->second->chunk, -1);
    PlayedEvent.Invoke(name);
}

void Mixer::StopMusic() {
    MixerState& s = State();
    if (s.open) Mix_HaltChannel(kMusicChannel);
    s.music.clear();
}

const std::string& Mixer::Music() { return State().music; }

void Mixer::SetEffectsVolume(float volume) {
    State().effects = volume;
    ApplyVolumes();
}

void Mixer::SetMusicVolume(float volume) {
    State().musicVolume = volume;
    ApplyVolumes();
}

void Mixer::SetMuted(bool muted) {
    State().muted = muted;
    ApplyVolumes();
}

bool Mixer::Muted() { return State().muted; }

void Mixer::ApplyVolumes() {
    const MixerState& s = State();
    if (!s.open) return;
    const int effects = s.muted ? 0 : Level(s.effects);
    for (int channel = 0; channel < kChannels; ++channel) Mix_Volume(channel, effects);
    Mix_Volume(kMusicChannel, s.muted ? 0 : Level(s.musicVolume));
}

}  // namespace hopline::platform
