/*
 * Opens the mixer for the run and, only when that succeeds, puts the sound component into the
 * scene and points it at its data file.
 */
#include "app/GameAudio.h"

#include "app/Options.h"
#include "audio/GameSounds.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {

void AddGameAudio(platform::Scene& scene, const Options& options, const std::filesystem::path& data) {
    // A picture run stays silent even when it is not headless.
    const bool heard = !options.headless && !options.screenshot;
    if (!platform::Mixer::Open(heard ? platform::AudioOutput::Device : platform::AudioOutput::Silent)) return;
    auto* sounds = scene.CreateGameObject("Sounds")->AddComponent<GameSounds>();
    sounds->soundsFile = data / "sounds.json";
}

}  // namespace hopline
