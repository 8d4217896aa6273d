#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Button;
class GameObject;
class Image;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

struct TournamentPlayer;
class UiWidgets;

// The cup's knock-out bracket: eight entrants, four semi-finalists, two finalists; each slot shows a name and an
// avatar on a won or an open background, and the play button starts the player's next match.
class MatchTreeUI : public platform::Component {
public:
    static constexpr int QuarterFinalCount = 8;
    static constexpr int SemiFinalCount = 4;
    static constexpr int FinalCount = 2;

    std::shared_ptr<platform::Sprite> loseIcon;
    std::shared_ptr<platform::Sprite> winIcon;
    std::shared_ptr<platform::Sprite> unknownIcon;
    std::vector<platform::Ref<platform::Image>> quarterFinals;
    std::vector<platform::Ref<platform::Image>> semiFinals;
    std::vector<platform::Ref<platform::Image>> finalists;
    platform::Ref<platform::Button> playButton;
    platform::Ref<platform::GameObject> f1leftWing;
    platform::Ref<platform::GameObject> f1rightWing;
    platform::Ref<platform::GameObject> f2leftWing;
    platform::Ref<platform::GameObject> f2rightWing;

    void Bind(const UiWidgets& widgets);
    void Start() override;
    void SetupTree();
    void GoToNextStep();

    // Whether a slot carries the win background.
    bool IsWon(const platform::Image& slot) const;

private:
    void SetSlot(platform::Image& slot, const std::shared_ptr<platform::Sprite>& background, const std::string& name,
                 const std::shared_ptr<platform::Sprite>& avatar);
    void MarkWinner(const std::vector<platform::Ref<platform::Image>>& round, const TournamentPlayer& winner,
                    const std::vector<TournamentPlayer>& entrants, int pair);
};

}  // namespace hopline
