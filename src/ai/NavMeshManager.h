#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "ai/RankData.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace hopline {

class Controller;
class Level;

// The live ranking of one course copy: each racer's way left to the finish line is measured along the course's
// navigation mesh by a probe agent, and the racers are placed by laps done and that way. A pass measures one
// racer a frame; a new pass is asked for every frame while the course's race runs, and one starts as soon as the
// last has ended.
class NavMeshManager : public platform::Component {
public:
    // Raised after every pass has handed out the racers' places, for the rank list.
    static inline platform::Event<> RanksUpdatedEvent;

    platform::NavMeshAgent agent;
    std::vector<RankData> ranks;
    bool lastUpdateFinished = true;
    float maxCalculateTime = 0.4f;
    // When the running pass started or last measured a racer: a pass is dropped only once it stalls, since each
    // racer takes a frame and a large field needs more than maxCalculateTime to be measured at all.
    float lastCalculateTime = 0;
    std::vector<Controller*> players;
    glm::vec3 finishPosition{0};
    // A bonus race is run alone and ranks nobody; the race manager says so when it builds the course.
    bool ranksRacers = true;

    // With the racers the race manager gave the course copy, on the copy's first frame.
    void Start() override;
    void Update() override;

    // Once per course copy, with the racers of its race and the finish line's position.
    void InitNavNesh(const std::vector<Controller*>& racers, const glm::vec3& finish);
    // Starts a ranking pass unless one is running; a pass that measured nobody for maxCalculateTime is dropped first.
    void UpdateRanks();
    platform::Task SetRanks();
    static float GetPathDistance(const std::vector<glm::vec3>& path);

private:
    void Measure(Controller* racer);
    float RemainingDistance() const;
    void HandOutRanks();

    Level* _level = nullptr;
};

}  // namespace hopline
