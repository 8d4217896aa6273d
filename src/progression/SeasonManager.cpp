#include "progression/SeasonManager.h"

namespace hopline {

SeasonManager& SeasonManager::Instance() { return _instance.Get(); }
int SeasonManager::CurrentSeason() { return 1; }
void SeasonManager::SetCurrentSeason(int) {}
int SeasonManager::CurrentStage() { return 0; }
void SeasonManager::SetCurrentStage(int) {}
int SeasonManager::StageCountInCurrentSeason() const { return 1; }
void SeasonManager::Initialize() {}
void SeasonManager::OnGameLoaded() {}
void SeasonManager::OnGameFinished(GameMode, int) {}
void SeasonManager::WaitForUserAction(std::function<void(UserActionOnFinish)>) {}
void SeasonManager::CompleteStage() {}
void SeasonManager::FinishSeason() {}
void SeasonManager::FailSeason() {}
void SeasonManager::PassSeasonWithGold() {}

}  // namespace hopline
