#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class AnimatorController;
class GameObject;
class WorldText;
}  // namespace hopline::platform

namespace hopline {

class Controller;

// One place in the matchmaking row: the racer it stands for, shown in that racer's character with its name
// floating above, white for the player and yellow for the computer racers.
class SearchingPlayer : public platform::Component {
public:
    struct Character {
        int id = 0;
        platform::Ref<platform::GameObject> model;
    };

    platform::Ref<platform::WorldText> playerName;
    platform::Ref<Controller> playerMotor;
    std::vector<Character> characters;
    platform::Color playerNameColor = platform::Color32(255, 255, 255);
    platform::Color opponentNameColor = platform::Color32(255, 226, 90);
    // The models are made the first time a character is asked for; a run without a window makes none.
    bool drawModels = true;
    std::shared_ptr<const platform::AnimatorController> modelAnimator;

    void SetPlayer(const std::string& pName);
    void ResetPlayer();
    void SetActiveCharacter(int charId);

private:
    void MakeModel(int charId);
};

}  // namespace hopline
