/*
 * Decides when a daily bonus is due and builds the five-entry reward list. The day count and the
 * start of the waiting time live in the preferences store, while the reward list is held in the
 * object. CheckDailyBonus moves only the start time; the day count changes through
 * SetCurrentBonusDay, and the list follows it only when InitializeList runs again.
 */
#include "progression/DailyLoginManager.h"

#include <cstdint>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/SystemClock.h"

namespace hopline {
namespace {

using platform::DateTime;
using platform::PlayerPrefs;

constexpr std::string_view kCurrentBonusDay = "currentBonusDay";
constexpr std::string_view kLastDailyBonusDay = "lastDailyBonusDay";
constexpr int kCycleLength = 5;
constexpr std::int64_t kBonusIntervalSeconds = 24 * 3600;
constexpr double kRemainingWhenDue = 12 * 3600;

}  // namespace

DailyLoginManager::DailyLoginManager() { InitializeList(); }

DailyLoginManager& DailyLoginManager::Instance() { return _instance.Get(); }

int DailyLoginManager::CurrentBonusDay() { return PlayerPrefs::GetInt(kCurrentBonusDay, 0); }

void DailyLoginManager::SetCurrentBonusDay(int value) { PlayerPrefs::SetInt(kCurrentBonusDay, value); }

DateTime DailyLoginManager::LastDailyBonusDay() {
    // Missing and unparsable text both become the minimum date, which CheckDailyBonus treats as a
    // new player.
    return DateTime::Parse(PlayerPrefs::GetString(kLastDailyBonusDay)).value_or(DateTime::MinValue());
}

void DailyLoginManager::SetLastDailyBonusDay(const DateTime& value) {
    PlayerPrefs::SetString(kLastDailyBonusDay, value.ToString());
}

bool DailyLoginManager::CheckDailyBonus() {
    const DateTime now = platform::SystemClock::Now();
    const DateTime last = LastDailyBonusDay();
    if (last.IsMinValue()) {
        // A new player: backdated so that the next check finds a bonus due.
        SetLastDailyBonusDay(now.AddDays(-2));
        return false;
    }
    // A clock set back makes the difference negative, so no bonus is due.
    if ((now - last).count() < kBonusIntervalSeconds) return false;
    // Counting restarts at the moment of the check, not at the old due time: due at 10:00 but
    // checked at 15:00, the next one is due at 15:00 the day after.
    SetLastDailyBonusDay(now);
    return true;
}

double DailyLoginManager::GetRemainingSecond() const {
    const DateTime due = LastDailyBonusDay().AddSeconds(kBonusIntervalSeconds);
    const auto remaining = static_cast<double>((due - platform::SystemClock::Now()).count());
    return remaining > 0 ? remaining : kRemainingWhenDue;
}

void DailyLoginManager::InitializeList() {
    const int day = CurrentBonusDay();
    dailyBonuses.clear();
    for (int i = 0; i < kCycleLength - 1; ++i) dailyBonuses.push_back(DailyBonusType{0, goldValues[i]});
    // Day 5 gives a character in each of the first cycles, one cycle per character, and gold afterwards.
    const int characterCycles = static_cast<int>(characterIDs.size());
    // With two characters, days 0 to 4 give 1017, days 5 to 9 give 1018, and day 10 onwards gives
    // 750 gold. The lower bound keeps a negative stored day from indexing characterIDs.
    if (day >= 0 && day < kCycleLength * characterCycles)
        dailyBonuses.push_back(DailyBonusType{2, characterIDs[day / kCycleLength]});
    else
        dailyBonuses.push_back(DailyBonusType{0, goldValues[kCycleLength - 1]});
}

}  // namespace hopline
