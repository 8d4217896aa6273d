#pragma once

namespace hopline {

struct Options;
struct RaceScene;
namespace platform {
class Scene;
}

// Builds what every run of the game shares into an empty scene: the remote values and their service, the texts
// in the run's language, the tours, the race scene with its courses and racers, and the world records.
RaceScene BuildGameWorld(platform::Scene& scene, const Options& options, bool drawnFigures);

}  // namespace hopline
