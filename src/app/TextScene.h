#pragma once

namespace hopline {

struct Options;
namespace platform {
class Scene;
}

// A look-at scene: the static labels of one screen in the language of the run.
void BuildTextScene(platform::Scene& scene, const Options& options);

}  // namespace hopline
