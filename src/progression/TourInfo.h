#pragma once
#include <vector>

namespace hopline {

// One tour: its fee, reward, the season it opens at and the map numbers (1-based) it rotates through daily.
struct TourInfo {
    int tourID = 0;
    int entryFee = 0;
    int reward = 0;
    std::vector<int> mapIds;
    int openLevel = 0;

    // Cups won in this tour, persisted under "TourWin" + tourID.
    int winCount() const;
    void SetWinCount(int value);
    // The map index of the day: mapIds[TournamentDay mod count] - 1, or 3 when the tour has no maps.
    int GetCurrentActiveMapID() const;
};

}  // namespace hopline
