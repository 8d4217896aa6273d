#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"
#include "platform/services/DateTime.h"
#include "progression/TourInfo.h"
#include "progression/TournamentPlayer.h"
#include "progression/TournamentState.h"

namespace hopline {

// What the tournament screen shows after the daily map change has been checked.
struct MapOfTheDayCountdown {
    // No tour is open yet: the countdown is hidden.
    bool hidden = false;
    // The map of the day changed (the tour entries are to be refreshed).
    bool changed = false;
    // Whole seconds until the next change.
    std::int64_t seconds = 0;
};

// The four tours and the running cup: eight entrants, a knock-out of three matches for the player, the others
// decided at random. One scene object.
class TournamentManager : public platform::Component {
public:
    static inline platform::Instance<TournamentManager> instance;

    std::vector<TourInfo> tours;
    // Index 0 is the player; quarter-finals pair 0-1, 2-3, 4-5, 6-7.
    std::vector<TournamentPlayer> playersInTournament;
    // Index 0 is the player; semi-finals pair 0-1, 2-3.
    std::vector<TournamentPlayer> playersInSemiFinals;
    // Index 0 is the player.
    std::vector<TournamentPlayer> playersInFinals;
    TournamentState tournamentState = TournamentState::QuarterFinal;
    int activeTourID = -1;
    // AI-level factor per tour id; none until read from the remote list.
    std::optional<std::vector<float>> aiLevelsForTournament;

    void Awake() override;
    void OnDestroy() override;

    void EnterTournament(int tourID);
    void SetPlayers();
    void PlayMatch();
    void WinTheMatch();
    void IncreaseWinCount();

    // Nothing (with a warning) when index is outside the tours.
    TourInfo* GetTourInfo(int index);
    TourInfo* GetCurrentTourInfo();
    int GetMyPlayerSkinID() const;
    // The id of the first tour that opens at that season, else -1.
    int ShowInfoPopup(int season) const;

    void SetAilevelsFromRemoteConfig();
    // The AI level of the current match: the player's level times the tour's factor, clamped to 5..AIMaxValue.
    int GetAiLevel() const;

    // The daily map change, run by the tournament screen when it is shown and when its countdown runs out.
    MapOfTheDayCountdown UpdateMapOfTheDay();

    // Daily map changes since the tours first opened.
    static int TournamentDay();
    static void SetTournamentDay(int value);
    // When the next daily map change is due; the minimum date when not set.
    static platform::DateTime NextMapTime();
    static void SetNextMapTime(const platform::DateTime& value);

private:
    // The entrant list the player's next match is drawn from; none once the cup is won.
    const std::vector<TournamentPlayer>* EntrantsOfCurrentStage() const;

    bool _duplicate = false;
};

}  // namespace hopline
