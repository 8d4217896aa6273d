#pragma once

namespace hopline {

namespace platform {
class Scene;
}

// The look-at scene of the character models: each standard figure in its own pose (idle, run, jump, dance)
// on a two-tier box course, under the sun with shadows, over the gradient sky, a name over each head.
void BuildFiguresScene(platform::Scene& scene);

}  // namespace hopline
