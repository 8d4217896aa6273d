#pragma once
#include <filesystem>
#include <memory>
#include <vector>

namespace hopline::platform {
class AnimatorController;
class Scene;
}  // namespace hopline::platform

namespace hopline {

class Controller;
class GameManager;
class UiManagerNew;

// What the screens are built with: the data folder (data/ui/ holds one layout file per screen), the racers the
// matchmaking stage stands for, and whether the stage shows figures (a run without a window needs none).
struct GameScreensSettings {
    std::filesystem::path dataFolder;
    GameManager* game = nullptr;
    std::vector<Controller*> racers;
    bool drawModels = true;
    std::shared_ptr<const platform::AnimatorController> modelAnimator;
};

// Builds every screen and overlay of the game, the loading panel over them, the matchmaking stage and the
// panel manager that switches between them.
UiManagerNew* BuildGameScreens(platform::Scene& scene, const GameScreensSettings& settings);

}  // namespace hopline
