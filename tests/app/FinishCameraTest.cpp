#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StarterRace.h"
#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

constexpr int kCourses = 6;
const glm::vec2 kPortrait{540, 960};

// Whether the player's racer has crossed the line for the last time (or won the battle) and is still shown.
bool PlayerIsDoneAndShown(const GameManager& game) {
    if (game.players.empty()) return false;
    const Controller* player = game.players.front();
    const auto& finished = game.GetFinishedPlayers();
    const platform::Animator* model = player->GetCurrentAnim();
    return std::find(finished.begin(), finished.end(), player) != finished.end() && model &&
           model->gameObject()->activeInHierarchy();
}

// The middle of the player's model, in pixels of a portrait window; z is its depth in front of the camera.
glm::vec3 PlayerOnScreen(const GameManager& game) {
    const platform::Camera* camera = platform::Camera::main();
    const glm::vec3 middle = game.players.front()->GetCurrentAnim()->transform()->position() + glm::vec3(0, 0.9f, 0);
    return camera ? camera->WorldToScreenPoint(middle, kPortrait) : glm::vec3(-1);
}

struct FinishCase {
    GameMode mode;
    const char* name;
};

// Crossing the line for the last time ends the player's race where it crossed: the racer celebrates (or sulks)
// in front of the camera until the race is over, on every course and in both kinds of race.
TEST(FinishCameraTest, ThePlayersRacerStaysInViewAfterItsFinish) {
    for (const FinishCase& kind :
         {FinishCase{GameMode::fixedLap, "fixed laps"}, FinishCase{GameMode::battleRoyale, "battle royale"}}) {
        for (int map = 0; map < kCourses; ++map) {
            RemoteConfigController::RestoreBuiltInValues();
            platform::Input::SetScreenSize(static_cast<int>(kPortrait.x), static_cast<int>(kPortrait.y));
            int framesAfterFinish = 0;
            int framesOffScreen = 0;
            glm::vec3 firstMiss{0};
            RaceRequest request;
            request.mode = kind.mode;
            request.map = map;
            request.playerBot = true;
            request.seed = 1;
            request.afterFrame = [&] {
                GameManager* game = GameManager::Instance.Get();
                if (!game || !PlayerIsDoneAndShown(*game)) return true;
                ++framesAfterFinish;
                const glm::vec3 seen = PlayerOnScreen(*game);
                const bool inside =
                    seen.z > 0 && seen.x >= 0 && seen.x <= kPortrait.x && seen.y >= 0 && seen.y <= kPortrait.y;
                if (!inside && framesOffScreen++ == 0) firstMiss = seen;
                return true;
            };
            test::RunStarterRace(request);
            const std::string where = std::string(kind.name) + ", map " + std::to_string(map);
            EXPECT_GT(framesAfterFinish, 0) << where << ": the player never finished";
            EXPECT_EQ(framesOffScreen, 0)
                << where << ": off screen for " << framesOffScreen << " of " << framesAfterFinish
                << " frames, first at (" << firstMiss.x << ", " << firstMiss.y << ")";
        }
    }
}

}  // namespace
}  // namespace hopline
