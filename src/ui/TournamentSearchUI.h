#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

namespace hopline::platform {
class Image;
class Label;
class RectTransform;
}  // namespace hopline::platform

namespace hopline {

struct TournamentPlayer;
class UiWidgets;

// Before a tournament match: the player and the one opponent side by side under a spinning ring for two
// seconds, then the match starts.
class TournamentSearchUI : public platform::Component {
public:
    static constexpr float PairingSeconds = 2.0f;
    static constexpr float DegreesPerSecond = 50.0f;

    platform::Ref<platform::Label> myPlayerNameText;
    platform::Ref<platform::Label> opponentNameText;
    platform::Ref<platform::Image> myPlayerIcon;
    platform::Ref<platform::Image> opponentIcon;
    platform::Ref<platform::RectTransform> radial;
    bool isRotating = false;

    void Bind(const UiWidgets& widgets);
    // Both entrants' names and pictures, shown at once.
    void ShowPlayers(const TournamentPlayer& opponent);
    // As ShowPlayers, then the match starts once the pairing has turned its time.
    void SetPlayers(const TournamentPlayer& opponent);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    platform::Task StartMatch();
};

}  // namespace hopline
