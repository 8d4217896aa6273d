#include "core/GameManager.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace hopline {

void GameManager::Awake() {
    if (Instance && Instance.Get() != this) {
        _duplicate = true;
        scene()->Destroy(gameObject());
        return;
    }
    Instance = this;
    platform::Time::SetTargetFrameRate(60);
}

void GameManager::Start() {}
void GameManager::Update() {}

void GameManager::OnDestroy() {
    if (!_duplicate && Instance.Get() == this) Instance = nullptr;
}

void GameManager::OnApplicationPause(bool) {}

void GameManager::SetGoldCount(int value) {
    if (value == _goldCount) return;
    _goldCount = value;
    GoldCountChanged.Invoke(value);
}

int GameManager::LastBonusLevelID() { return 0; }
void GameManager::SetLastBonusLevelID(int) {}
int GameManager::LastPlayedBonusLevelID() { return 0; }
void GameManager::SetLastPlayedBonusLevelID(int) {}

std::vector<Controller*> GameManager::GetActivePlayers() const { return {}; }
int GameManager::GetActivePlayerOnGame() const { return 0; }
int GameManager::GetLivePlayerCount() const { return 0; }
int GameManager::GetCurrentMapID() const { return 0; }
std::string GameManager::GetPlayerName() { return "Player1"; }
void GameManager::SavePlayerName(const std::string&) {}

void GameManager::LoadingFinished() {
    InitGame();
    LoadingFinishedEvent.Invoke();
}
void GameManager::InitGame() {}
void GameManager::StartSearching() {}
void GameManager::StartGame(int, bool) {}
void GameManager::StartGameForTournament(const std::string&) {}
void GameManager::StartGameToWorldRecord(int) {}
void GameManager::CreateLevel(int, bool) {}
void GameManager::SetActivePlayers() {}
void GameManager::SetPlayerRanksForStart() {}
void GameManager::ChooseMapID() {}
bool GameManager::ShouldGoBonusMode() const { return false; }
int GameManager::GetPlayerCountOnBattleRoyale(int) const { return 0; }
void GameManager::CombineMarketingLevelsAndNormalLevels() {}
void GameManager::AddCompletedMapIDsToPrefs(int) {}
void GameManager::RestartBonusLevel() {}
void GameManager::ExitOnBonus() {}
void GameManager::GoToNextMap() {}
void GameManager::GoToPreviousMap() {}
void GameManager::GoToLastMap() {}
void GameManager::GoToFirstMap() {}
void GameManager::AddGoldForSettings() { SetGoldCount(GoldCount() + 500); }

void GameManager::OnPlayerFinished(Controller*) {}
void GameManager::UpdateFinishedPlayers(Controller*) {}
void GameManager::FinishGame(Controller*, bool, int) {}
void GameManager::TournamentFinishGame(Controller*, bool, int) {}
void GameManager::SetUserActionOnFinish(hopline::UserActionOnFinish userAction) { _userActionOnFinish = userAction; }
int GameManager::GetWinCount(int) const { return 3; }

platform::Task GameManager::CountdownToStart() { co_return; }
void GameManager::FixedLapFinish(Controller*) {}
void GameManager::BattleRoyaleFinish(Controller*) {}
void GameManager::WriteMapID() {}
int GameManager::SelectableMapCount() const { return 0; }

}  // namespace hopline
