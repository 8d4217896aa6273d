#pragma once
#include <filesystem>

namespace hopline::platform {
class Scene;
}

namespace hopline {

struct RaceScene;

// Dresses a race scene from the data folder: the store with its catalogue (the player's shirt, character and
// dance), the opponent roster (shirts, characters, names) and the colour themes with their three backdrops.
void AddRaceLooks(platform::Scene& scene, const RaceScene& race, const std::filesystem::path& dataFolder);

}  // namespace hopline
