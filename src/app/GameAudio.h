#pragma once
#include <filesystem>

namespace hopline {

struct Options;
namespace platform {
class Scene;
}

// Opens the sound (the device in a window; SDL's dummy driver without one) and adds the game's sounds to the scene.
void AddGameAudio(platform::Scene& scene, const Options& options, const std::filesystem::path& data);

}  // namespace hopline
