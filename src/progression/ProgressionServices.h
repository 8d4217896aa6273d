#pragma once
#include <string>

#include "platform/scene/StaticState.h"
#include "progression/UserActionOnFinish.h"

namespace hopline {

struct TournamentPlayer;

// The progression managers' doors to the race manager, the store, the opponent roster, the screens and analytics. Each
// owner puts itself in its slot when it is created; an empty slot is skipped, so a missing screen never shows a made-up
// state.
class ProgressionServices {
public:
    // The few facts and calls of the race manager that seasons, records and tournaments need.
    class Race {
    public:
        virtual ~Race() = default;
        virtual int GoldCount() const = 0;
        virtual void SetGoldCount(int value) = 0;
        // The player's racer dresses for a cup.
        virtual void UpdatePlayerCharacterForTournament() = 0;
        virtual bool IsInBonusMode() const = 0;
        virtual bool IsInRecordMode() const = 0;
        virtual bool IsTournamentGame() const = 0;
        // The current map index.
        virtual int GetCurrentLevelID() const = 0;
        // The stages of season `level`.
        virtual int GetWinCount(int level) const = 0;
        virtual void AddCompletedMapIDsToPrefs(int id) = 0;
        virtual hopline::UserActionOnFinish UserActionOnFinish() const = 0;
        virtual void SetUserActionOnFinish(hopline::UserActionOnFinish userAction) = 0;
    };

    class Analytics {
    public:
        virtual ~Analytics() = default;
        // Switched on when the remote configuration is set up.
        virtual void EnableDataCollection() = 0;
        virtual void CompletedLevel(int season) = 0;
        virtual void TournamentWinEvent(int tourID) = 0;
    };

    // The store's side of a cup: the player's skin and the skins an opponent may wear.
    class Store {
    public:
        virtual ~Store() = default;
        virtual int GetActiveSkinID() const = 0;
        // Items of the catalogue's first item type; their ids run from 0 to count - 1.
        virtual int FirstItemTypeCount() const = 0;
    };

    // The opponent roster: names, and the skin of the one opponent of a tournament match.
    class Opponents {
    public:
        virtual ~Opponents() = default;
        virtual std::string GetRandomName() = 0;
        virtual void SetAi1ForTournament(int skinID) = 0;
    };

    // The tournament screen with its bracket view and matchmaking view.
    class TournamentScreen {
    public:
        virtual ~TournamentScreen() = default;
        virtual void SetupMatchScreen() = 0;
        virtual void OpenSearchPanel(const TournamentPlayer& opponent) = 0;
        virtual void OpenMatchUI() = 0;
        virtual void UpdateTourItems() = 0;
        // The bracket view moves on by one match.
        virtual void GoToNextStep() = 0;
    };

    class Panels {
    public:
        virtual ~Panels() = default;
        virtual void OpenGoldPopup() = 0;
        virtual void ShowTournamentPanel() = 0;
    };

    static inline platform::Instance<Race> race;
    static inline platform::Instance<Analytics> analytics;
    static inline platform::Instance<Store> store;
    static inline platform::Instance<Opponents> opponents;
    static inline platform::Instance<TournamentScreen> tournamentScreen;
    static inline platform::Instance<Panels> panels;
};

}  // namespace hopline
