#include "progression/TournamentManager.h"

namespace hopline {

void TournamentManager::Awake() {}
void TournamentManager::OnDestroy() {}
void TournamentManager::EnterTournament(int) {}
void TournamentManager::SetPlayers() {}
void TournamentManager::PlayMatch() {}
void TournamentManager::WinTheMatch() {}
void TournamentManager::IncreaseWinCount() {}
TourInfo* TournamentManager::GetTourInfo(int) { return nullptr; }
TourInfo* TournamentManager::GetCurrentTourInfo() { return nullptr; }
int TournamentManager::GetMyPlayerSkinID() const { return 0; }
int TournamentManager::ShowInfoPopup(int) const { return -1; }
void TournamentManager::SetAilevelsFromRemoteConfig() {}
int TournamentManager::GetAiLevel() const { return 10; }
MapOfTheDayCountdown TournamentManager::UpdateMapOfTheDay() { return {}; }
int TournamentManager::TournamentDay() { return 0; }
void TournamentManager::SetTournamentDay(int) {}
platform::DateTime TournamentManager::NextMapTime() { return {}; }
void TournamentManager::SetNextMapTime(const platform::DateTime&) {}

}  // namespace hopline
