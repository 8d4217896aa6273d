#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class Controller;

// Gives the computer racers fresh roster names on every search, for a game that has no matchmaking screen to
// name them as they appear.
class OpponentNames : public platform::Component {
public:
    std::vector<platform::Ref<Controller>> racers;

    void Start() override;
    void OnDestroy() override;

    void NameOpponents();
};

}  // namespace hopline
