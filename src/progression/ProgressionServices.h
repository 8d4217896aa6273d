#pragma once
#include <string>

#include "platform/scene/StaticState.h"

namespace hopline {

struct TournamentPlayer;

// The progression managers' doors to the store, the opponent roster, the screens and analytics. Each owner puts
// itself in its slot when it is created; an empty slot is skipped, so a missing screen never shows a made-up state.
class ProgressionServices {
public:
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

    static inline platform::Instance<Analytics> analytics;
    static inline platform::Instance<Store> store;
    static inline platform::Instance<Opponents> opponents;
    static inline platform::Instance<TournamentScreen> tournamentScreen;
    static inline platform::Instance<Panels> panels;
};

}  // namespace hopline
