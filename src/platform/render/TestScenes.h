#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hopline::platform {

class Scene;

// Scenes that show the engine's pieces without the game. "figures": the four character models in idle, run,
// jump and dance poses on a lit box course over a gradient background, with name labels. Answers false, with
// a warning, for an unknown name.
bool BuildTestScene(Scene& scene, std::string_view name);
std::vector<std::string> TestSceneNames();

}  // namespace hopline::platform
