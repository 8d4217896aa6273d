#pragma once
#include <string>

namespace hopline {

struct Options;
namespace platform {
class Scene;
}

// The scene names that build the whole game: the game itself, and the looks at its main menu, its matchmaking,
// a race under way and the screens after and around the races.
bool IsGameScene(const std::string& name);

// Builds every manager, screen and racer of the game into an empty scene.
void BuildGameScene(platform::Scene& scene, const Options& options);

}  // namespace hopline
