#include "ai/NavMeshManager.h"

#include <glm/geometric.hpp>

#include "course/Level.h"
#include "movement/Controller.h"
#include "platform/nav/PathLength.h"
#include "platform/scene/Time.h"

namespace hopline {

void NavMeshManager::Start() {
    _level = GetComponent<Level>();
    if (_level) InitNavNesh(_level->players, _level->finishPosition);
}

// A paused race (time scale 0) measures nothing, so the passes keep step with the race's own frames.
void NavMeshManager::Update() {
    if (platform::Time::timeScale() == 0) return;
    if (_level && _level->isGamePlaying && ranksRacers) UpdateRanks();
}

void NavMeshManager::InitNavNesh(const std::vector<Controller*>& racers, const glm::vec3& finish) {
    players = racers;
    finishPosition = finish;
    for (Controller* racer : racers) ranks.emplace_back(0.0f, racer);
}

void NavMeshManager::UpdateRanks() {
    if (!lastUpdateFinished) {
        if (platform::Time::time() - lastCalculateTime <= maxCalculateTime) return;
        StopAllCoroutines();
        lastUpdateFinished = true;
    }
    StartCoroutine(SetRanks());
}

platform::Task NavMeshManager::SetRanks() {
    lastUpdateFinished = false;
    lastCalculateTime = platform::Time::time();
    for (Controller* racer : players) {
        if (!racer->IsPlayerAlive()) continue;
        // A racer off the mesh (over a gap, say) ends this pass's measuring; the rest keep their last values.
        if (!agent.Warp(racer->transform()->position())) break;
        if (!agent.SetDestination(finishPosition)) continue;
        co_await platform::WaitUntil(
            [this] { return platform::Time::timeScale() > 0 && !agent.pathPending() && agent.hasPath(); });
        Measure(racer);
        lastCalculateTime = platform::Time::time();
    }
    OrderRanks(ranks);
    HandOutRanks();
    lastUpdateFinished = true;
}

void NavMeshManager::Measure(Controller* racer) {
    for (RankData& rank : ranks) {
        if (rank.playerMotor != racer) continue;
        rank.distance = RemainingDistance();
        rank.lapCount = racer->GetLapCount();
    }
    racer->UpdatePlayerPath(agent.corners());
}

void NavMeshManager::HandOutRanks() {
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i].playerMotor->UpdateRank(static_cast<int>(i) + 1);
    RanksUpdatedEvent.Invoke();
}

// A partial path stops where the mesh runs out (a pit with no way out on the mesh, say); the rest of the way is
// counted in a straight line, so a racer down there is never taken for one at the line.
float NavMeshManager::RemainingDistance() const {
    const std::vector<glm::vec3>& corners = agent.corners();
    float distance = GetPathDistance(corners);
    if (agent.pathStatus() == platform::NavPathStatus::Partial && !corners.empty())
        distance += glm::distance(corners.back(), finishPosition);
    return distance;
}

float NavMeshManager::GetPathDistance(const std::vector<glm::vec3>& path) { return platform::PathLength(path); }

}  // namespace hopline
