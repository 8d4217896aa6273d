#pragma once
#include "core/FinishServices.h"
#include "core/RaceManagerServices.h"
#include "movement/RacerServices.h"
#include "progression/ProgressionServices.h"

namespace hopline {

// What the race manager, the end of a race, the progression managers and the racers ask of the screens, passed to
// the panel manager. It fills their slots while it lives and empties them when it goes.
class UiServiceSlots : public RaceManagerServices::Panels,
                       public FinishServices::Panels,
                       public FinishServices::Standings,
                       public FinishServices::TournamentScreen,
                       public ProgressionServices::Panels,
                       public ProgressionServices::TournamentScreen,
                       public RacerServices::RaceScreens {
public:
    UiServiceSlots();
    ~UiServiceSlots() override;
    UiServiceSlots(const UiServiceSlots&) = delete;
    UiServiceSlots& operator=(const UiServiceSlots&) = delete;

    // The race manager's.
    void ShowEmptyPanel() override;
    void ShowGamePlayPanel() override;
    void ShowMainMenuPanel() override;
    void StartBonusLoading(std::function<void()> onLoaded) override;
    void HideBonusLoading() override;
    void HideBonusFinish() override;
    void CheckForBonusLevel() override;
    // The end of a race's.
    void ShowMainMenu() override;
    void ShowTournamentFinish() override;
    void ShowRateUsPanel() override;
    void ShowTourPopup(int tourId) override;
    void BattleRoyaleFinished() override;
    void FixedRaceFinish() override;
    void SetWinCondition() override;
    void SetLoseCondition() override;
    // The progression managers'.
    void OpenGoldPopup() override;
    void ShowTournamentPanel() override;
    void SetupMatchScreen() override;
    void OpenSearchPanel(const TournamentPlayer& opponent) override;
    void OpenMatchUI() override;
    void UpdateTourItems() override;
    void GoToNextStep() override;
    // The racer's.
    void SetLapCount(int currentLap, int lapCount) override;
    void SetEliminatePlayer(int playerID, const std::string& playerName, const platform::Color& color) override;
    void HideEliminateNotice() override;
};

}  // namespace hopline
