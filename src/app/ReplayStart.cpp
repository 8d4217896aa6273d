#include "app/ReplayStart.h"

#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// The stamps are times on the race's clock; left from a race before, they would read as lying ahead of it.
void RestartClock(platform::Scene& scene, GameManager& game) {
    scene.RestartGameClock();
    for (Controller* racer : game.players) {
        racer->lastJumpTime = 0;
        racer->climbTime = 0;
        racer->moveDisabledTime = 0;
    }
}

}  // namespace

RandomStates ReplayStart::Begin(platform::Scene& scene, GameManager& game) {
    RestartClock(scene, game);
    return {platform::Random::Simulation().state(), platform::Random::Looks().state()};
}

void ReplayStart::Resume(platform::Scene& scene, GameManager& game, const RandomStates& states) {
    RestartClock(scene, game);
    if (!platform::Random::Simulation().SetState(states.simulation) ||
        !platform::Random::Looks().SetState(states.looks))
        platform::Log::Warning("replay: a random stream's state cannot be set; the race draws on from its seed");
}

}  // namespace hopline
