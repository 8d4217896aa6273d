#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "progression/GameMode.h"
#include "course/LevelGoldType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class Controller;
class NavMeshManager;

// The course copy of one race: where racers start, where the line is, and which coin layout shows.
// It lives from one CreateLevel to the next, which destroys it.
class Level : public platform::Component {
public:
    platform::Ref<platform::GameObject> startPosition;
    glm::vec3 finishPosition{0};
    glm::vec3 startDirection{1, 0, 0};
    platform::Ref<NavMeshManager> navMesh;
    platform::Ref<platform::GameObject> props;
    std::vector<Controller*> players;
    bool isGamePlaying = false;
    platform::Ref<platform::GameObject> normalGoldPath;
    platform::Ref<platform::GameObject> bonusGoldPath;

    glm::vec3 GetStartPosition() const;
    void SetGoldType(LevelGoldType type);
    void UpdateRanks();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnGameStarted(Level* level);
    void OnGameFinished(GameMode mode, int rank);

private:
    bool _subscribed = false;
};

}  // namespace hopline
