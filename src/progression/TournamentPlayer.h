#pragma once
#include <string>

namespace hopline {

// One of the eight entrants of a cup.
struct TournamentPlayer {
    explicit TournamentPlayer(bool isMyPlayer = false) : isMyPlayer(isMyPlayer) {}

    std::string playerName;
    // The entrant wears one of the colour skins (ids 15..19).
    bool skinIsColor = false;
    int skinID = 0;
    bool isMyPlayer = false;
};

}  // namespace hopline
