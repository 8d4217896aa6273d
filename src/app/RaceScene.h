#pragma once
#include <filesystem>
#include <vector>

namespace hopline::platform {
class Scene;
}

namespace hopline {

// The lens a camera widened to show the course's width reaches on the tallest phone-shaped window, 9 by 21; the sky
// behind the course must fill it.
inline constexpr float kWidestCameraLens = 75;

class CameraFollower;
class Controller;
class GameManager;

// What the race scene is built from: the game's data folder (courses, racer tuning, the racer animator), how
// many racer objects stand ready, and whether the racers wear drawn figures (a race without a window needs
// only bare models).
struct RaceSceneSettings {
    std::filesystem::path dataFolder;
    int racerCount = 8;
    bool drawnFigures = true;
};

// The objects a race scene was built with, for whoever drives it.
struct RaceScene {
    GameManager* game = nullptr;
    CameraFollower* camera = nullptr;
    // Index 0 is the local player; the others are computer racers.
    std::vector<Controller*> racers;
};

// Builds everything a race needs into an empty scene: the physics world, the race manager with every course of
// the data folder, the racers, the main camera that follows the player, the sun, the remote-config holder, the
// timed callbacks, the store, the opponent roster and the themes. Shared by the game and by the races run without a
// window.
RaceScene BuildRaceScene(platform::Scene& scene, const RaceSceneSettings& settings);

}  // namespace hopline
