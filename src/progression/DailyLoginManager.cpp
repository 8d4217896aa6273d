#include "progression/DailyLoginManager.h"

namespace hopline {

DailyLoginManager::DailyLoginManager() { InitializeList(); }
DailyLoginManager& DailyLoginManager::Instance() { return _instance.Get(); }
int DailyLoginManager::CurrentBonusDay() { return 0; }
void DailyLoginManager::SetCurrentBonusDay(int) {}
platform::DateTime DailyLoginManager::LastDailyBonusDay() { return {}; }
void DailyLoginManager::SetLastDailyBonusDay(const platform::DateTime&) {}
bool DailyLoginManager::CheckDailyBonus() { return false; }
double DailyLoginManager::GetRemainingSecond() const { return 43200; }
void DailyLoginManager::InitializeList() {}

}  // namespace hopline
