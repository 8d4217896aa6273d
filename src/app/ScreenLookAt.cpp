#include "app/ScreenLookAt.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "progression/DailyLoginManager.h"
#include "progression/LevelRecordData.h"
#include "progression/MapRecordManager.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPlayer.h"
#include "progression/Values.h"
#include "store/StoreManager.h"
#include "ui/DailyLoginUi.h"
#include "ui/FinishUi.h"
#include "ui/MainMenuUi.h"
#include "ui/SettingsManager.h"
#include "ui/TournamentFinishUi.h"
#include "ui/TournamentSearchUI.h"
#include "ui/TournamentUI.h"
#include "ui/UiManagerNew.h"

namespace hopline {
namespace {

constexpr std::array kScreens = {"finish",          "standings",     "tournament", "tournament-pairing",
                                 "tournament-lost", "cup",           "cup-search", "records",
                                 "daily",           "developer",     "store",      "store-dances",
                                 "store-racers",    "store-specials"};
// The store's tabs in their order, each its own look.
constexpr std::array kStoreLooks = {"store", "store-dances", "store-racers", "store-specials"};
// A season of two stages with one won, so the bar shows a part filled and a part to come.
constexpr int kLookSeason = 6;
constexpr int kLookGold = 2400;
constexpr float kLookBestTime = 48.37f;
constexpr int kLookBonusDay = 2;
constexpr const char* kLookOpponent = "Wobbly_Beetle";
constexpr int kLookOpponentSkin = 3;

}  // namespace

bool ScreenLookAt::Knows(const std::string& scene) {
    return std::find(kScreens.begin(), kScreens.end(), scene) != kScreens.end();
}

void ScreenLookAt::PrepareStore(const std::string& scene) {
    if (!Knows(scene)) return;
    platform::PlayerPrefs::OpenInMemory();
    SeasonManager::SetCurrentSeason(kLookSeason);
    SeasonManager::SetCurrentStage(1);
    platform::PlayerPrefs::SetInt("PlayerGoldCount", kLookGold);
    // The look chooses which courses are done; a first start would mark them from the season.
    Values::SetOldUserCompletedMapIDsOperationFinished(true);
}

void ScreenLookAt::Start() {
    GameManager::LoadingFinishedEvent.Subscribe(this, &ScreenLookAt::OnLoadingFinished);
    _subscribed = true;
}

void ScreenLookAt::OnDestroy() {
    if (_subscribed) GameManager::LoadingFinishedEvent.Unsubscribe(this, &ScreenLookAt::OnLoadingFinished);
}

void ScreenLookAt::OnLoadingFinished() {
    if (screen == "finish") ShowFinish(false);
    if (screen == "standings") ShowFinish(true);
    if (screen == "records") ShowRecords();
    if (screen == "tournament") ShowTournament();
    if (screen == "tournament-pairing") ShowPairing();
    if (screen == "tournament-lost") ShowCupLost();
    if (screen == "daily") ShowDaily();
    if (screen == "cup" || screen == "cup-search") ShowCup(screen == "cup-search");
    const auto tab = std::find(kStoreLooks.begin(), kStoreLooks.end(), screen);
    if (tab != kStoreLooks.end()) ShowStore(static_cast<int>(tab - kStoreLooks.begin()));
    if (screen == "developer" && SettingsManager::instance) SettingsManager::instance->gameObject()->SetActive(true);
}

// The third day of the first cycle: two days collected, today's gold pulsing, a character on the fifth day.
void ScreenLookAt::ShowDaily() {
    DailyLoginManager::SetCurrentBonusDay(kLookBonusDay);
    UiManagerNew* ui = UiManagerNew::Instance;
    if (ui && ui->mainMenuUi && ui->mainMenuUi->dailyLoginUi) ui->mainMenuUi->dailyLoginUi->OpenPanel();
}

// One tab with 2400 gold: every item within reach, the free ones in use.
void ScreenLookAt::ShowStore(int tab) {
    UiManagerNew* ui = UiManagerNew::Instance;
    if (ui && ui->mainMenuUi) ui->mainMenuUi->OpenStore();
    if (StoreManager* store = StoreManager::Instance; store && tab > 0) store->SelectTab(tab);
}

// Season 6: the first two tours open with a cup won in the first, the others locked.
void ScreenLookAt::ShowTournament() {
    if (TournamentManager* tournaments = TournamentManager::instance)
        if (TourInfo* first = tournaments->GetTourInfo(0)) first->SetWinCount(1);
    if (UiManagerNew* ui = UiManagerNew::Instance) ui->ShowPanel(UiPanelType::Tournament);
}

// The first tour entered: its bracket of eight, or its first match being paired.
void ScreenLookAt::ShowCup(bool pairing) {
    TournamentManager* tournaments = TournamentManager::instance;
    if (!tournaments) return;
    if (UiManagerNew* ui = UiManagerNew::Instance) ui->ShowPanel(UiPanelType::Tournament);
    tournaments->EnterTournament(0);
    if (pairing) tournaments->PlayMatch();
}

// The pairing ring over the tours, without the match it would start.
void ScreenLookAt::ShowPairing() {
    ShowTournament();
    UiManagerNew* ui = UiManagerNew::Instance;
    if (!ui || !ui->tournamentUi || !ui->tournamentUi->searchUIGo) return;
    TournamentPlayer opponent;
    opponent.playerName = kLookOpponent;
    opponent.skinID = kLookOpponentSkin;
    ui->tournamentUi->searchUIGo->ShowPlayers(opponent);
}

// A cup lost in its first match.
void ScreenLookAt::ShowCupLost() {
    UiManagerNew* ui = UiManagerNew::Instance;
    if (!ui || !ui->tournamentFinishUi) return;
    ui->ShowPanel(UiPanelType::TournamentFinish);
    ui->tournamentFinishUi->SetLoseCondition();
}

// The first course done with a best, the second open with a best from an attempt, the rest locked.
void ScreenLookAt::ShowRecords() {
    LevelRecordData records;
    records.SaveTimeOfMap(0, kLookBestTime);
    records.SaveTimeOfMap(1, kLookBestTime * 1.4f);
    MapRecordManager::Instance().SetMyRecords(records);
    Values::AddCompletedMapID(0);
    if (UiManagerNew* ui = UiManagerNew::Instance) ui->ShowPanel(UiPanelType::WorldRecord);
}

// The finish look is a lost battle royale with the pass offer; the standings look a classic race the player won
// while the others still run.
void ScreenLookAt::ShowFinish(bool fixedLap) {
    GameManager* game = GameManager::Instance;
    UiManagerNew* ui = UiManagerNew::Instance;
    if (!game || !ui || !ui->finishUi) return;
    LevelRecordData records;
    records.SaveTimeOfMap(game->currentMapIndex, kLookBestTime);
    MapRecordManager::Instance().SetMyRecords(records);
    RemoteConfigController::ShowRecordOnFinishUi = true;
    game->activePlayerCount = static_cast<int>(game->players.size());
    const std::size_t finished = fixedLap ? 3 : game->players.size() / 2;
    game->finishedPlayers.assign(game->players.begin(), game->players.begin() + static_cast<long>(finished));
    if (!fixedLap)
        std::rotate(game->finishedPlayers.begin(), game->finishedPlayers.begin() + 1, game->finishedPlayers.end());
    SeasonManager::Instance().GameFinishState = fixedLap ? GameFinishState::LevelCompleted : GameFinishState::Failed;
    ui->ShowPanel(UiPanelType::Finish);
    ui->finishUi->UpdateFinishUi(fixedLap ? GameMode::fixedLap : GameMode::battleRoyale, 1);
}

}  // namespace hopline
