#pragma once

namespace hopline {

// The player's sound settings, kept in the preferences: "EffectsVolume" and "MusicVolume" (0 to 100) and
// "SoundMuted" (0 or 1). Stored values out of range read as the nearest allowed one.
class SoundSettings {
public:
    static int EffectsVolume();
    static void SetEffectsVolume(int volume);
    static int MusicVolume();
    static void SetMusicVolume(int volume);
    static bool Muted();
    static void SetMuted(bool muted);
    // Hands the stored settings to the mixer.
    static void Apply();
};

}  // namespace hopline
