#pragma once
#include <string>

namespace hopline {

struct Options;
namespace platform {
class Scene;
}

// Builds every manager, screen and racer of the game into an empty scene.
void BuildGameScene(platform::Scene& scene, const Options& options);

}  // namespace hopline
