#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "course/LevelGoldType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/GameMode.h"

namespace hopline {

class Controller;

// The course copy of one race: where racers start, where the line is, which coin layout shows and whether its
// race is running. It lives from one CreateLevel to the next, which destroys it; the race manager fills in its
// racers and subscribes it to the race's start and end.
class Level : public platform::Component {
public:
    platform::Ref<platform::GameObject> startPosition;
    glm::vec3 finishPosition{0};
    glm::vec3 startDirection{1, 0, 0};
    platform::Ref<platform::GameObject> props;
    std::vector<Controller*> players;
    bool isGamePlaying = false;
    platform::Ref<platform::GameObject> normalGoldPath;
    platform::Ref<platform::GameObject> bonusGoldPath;

    glm::vec3 GetStartPosition() const;
    void SetGoldType(LevelGoldType type);
    // The decorative props are shown only on the developer panel's say.
    void ShowProps(bool show);

    void OnDestroy() override;

    void OnGameStarted(Level* level);
    void OnGameFinished(GameMode mode, int rank);
};

}  // namespace hopline
