#pragma once
#include "platform/scene/Ref.h"
#include "progression/GameMode.h"
#include "progression/UserActionOnFinish.h"
#include "ui/FinishLayout.h"
#include "ui/LeaderboardPanel.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace hopline::platform

namespace hopline {

class ProgressBarScript;

// The end of a normal race: the standings, the season bar with the stage just won filling, the records of the
// course, the gold, and the player's choices (next race, try again with or without a video, the season's end,
// passing the rest of the season with gold, back to the menu), each handed to the race manager.
class FinishUi : public UiPanelBase {
public:
    platform::Ref<ProgressBarScript> progressBarScript;
    LeaderboardPanel leaderBoardPanel;
    platform::Ref<platform::Button> returnToMainMenuButton;
    platform::Ref<platform::Button> tryAgainWithoutVideoButton;
    platform::Ref<platform::Button> tryAgainVideoButton;
    platform::Ref<platform::Button> seasonCompletedButton;
    platform::Ref<platform::Button> nextMatchButton;
    platform::Ref<platform::Button> passButton;
    platform::Ref<platform::RectTransform> triangle;
    platform::Ref<platform::GameObject> recordPanel;
    platform::Ref<platform::Label> percentageText;
    platform::Ref<platform::Label> worldRecordSec;
    platform::Ref<platform::Label> personalRecordSec;
    platform::Ref<platform::GameObject> glow;
    platform::Ref<platform::Label> passButtonGoldCount;
    platform::Ref<platform::Label> goldText;
    int passLevelGoldCount = 0;

    void Bind(const UiWidgets& widgets) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The parts are stacked anew every frame the screen is shown, so a window of any shape, resized or not,
    // shows each of them clear of the others.
    void LateUpdate() override;
    void Show(bool value) override;
    // Escape leaves as the return button does.
    void Back() override;

    void UpdateFinishUi(GameMode gameMode, int rank);
    void UpdateProcessButton();
    void PassSeason();
    // What the return button does now: Exit, or CompleteSeason once the season is completed or passed.
    hopline::UserActionOnFinish ReturnAction() const { return _returnAction; }

private:
    void OnGoldCountChanged(int gold);
    void OfferPass();
    void ShowRecords();
    void PlaceTriangle();
    void Choose(hopline::UserActionOnFinish action);

    hopline::UserActionOnFinish _returnAction = hopline::UserActionOnFinish::Exit;
    FinishLayout _layout;
};

}  // namespace hopline
