#include "progression/TourInfo.h"

#include "platform/prefs/PlayerPrefs.h"
#include "progression/TournamentManager.h"

namespace hopline {
namespace {

// The map index a tour without maps is raced on.
constexpr int kMapWithoutList = 3;

std::string WinCountKey(int tourID) { return "TourWin" + std::to_string(tourID); }

}  // namespace

int TourInfo::winCount() const { return platform::PlayerPrefs::GetInt(WinCountKey(tourID), 0); }

void TourInfo::SetWinCount(int value) { platform::PlayerPrefs::SetInt(WinCountKey(tourID), value); }

int TourInfo::GetCurrentActiveMapID() const {
    if (mapIds.empty()) return kMapWithoutList;
    const int count = static_cast<int>(mapIds.size());
    // A stored day below 0 is broken data; it still picks a map of the list.
    const int day = ((TournamentManager::TournamentDay() % count) + count) % count;
    return mapIds[day] - 1;
}

}  // namespace hopline
