/*
 * Stores the sound preferences and passes them on to the mixer. Each setter writes its value in
 * the allowed form and then calls Apply, which reads all three settings back from the preferences,
 * so the mixer follows what is stored.
 */
#include "audio/SoundSettings.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/prefs/PlayerPrefs.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

constexpr const char* kEffectsKey = "EffectsVolume";
constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kMutedKey = "SoundMuted";

// Clamps on reading as well as on writing, so a stored 250 reads as 100 whatever put it there.
int Volume(const char* key, int fallback) { return std::clamp(PlayerPrefs::GetInt(key, fallback), 0, 100); }

}  // namespace

int SoundSettings::EffectsVolume() { return Volume(kEffectsKey, 80); }
int SoundSettings::MusicVolume() { return Volume(kMusicKey, 50); }
bool SoundSettings::Muted() { return PlayerPrefs::GetInt(kMutedKey, 0) != 0; }

void SoundSettings::SetEffectsVolume(int volume) {
    PlayerPrefs::SetInt(kEffectsKey, std::clamp(volume, 0, 100));
    Apply();
}

void SoundSettings::SetMusicVolume(int volume) {
    PlayerPrefs::SetInt(kMusicKey, std::clamp(volume, 0, 100));
    Apply();
}

void SoundSettings::SetMuted(bool muted) {
    PlayerPrefs::SetInt(kMutedKey, muted ? 1 : 0);
    Apply();
}

void SoundSettings::Apply() {
    // The mixer gets a fraction: 80 becomes 0.8.
    platform::Mixer::SetEffectsVolume(static_cast<float>(EffectsVolume()) / 100.0f);
    platform::Mixer::SetMusicVolume(static_cast<float>(MusicVolume()) / 100.0f);
    platform::Mixer::SetMuted(Muted());
}

}  // namespace hopline
