#pragma once
#include <functional>

#include "platform/scene/Event.h"
#include "platform/scene/StaticState.h"

namespace hopline {

class Controller;

// The doors the end of a race goes through to the screens, adverts and analytics built around the race. Each
// owner puts itself in its slot when it is created; an empty slot is skipped, except that an advert that cannot
// be shown still lets the game go on.
class FinishServices {
public:
    // The finish screen's leaderboard: it refreshes the standings from the race manager's lists.
    class Standings {
    public:
        virtual ~Standings() = default;
        virtual void BattleRoyaleFinished() = 0;
        virtual void FixedRaceFinish() = 0;
    };

    // The tournament finish screen: which way the match went.
    class TournamentScreen {
    public:
        virtual ~TournamentScreen() = default;
        virtual void SetWinCondition() = 0;
        virtual void SetLoseCondition() = 0;
    };

    class Panels {
    public:
        virtual ~Panels() = default;
        virtual void ShowMainMenu() = 0;
        virtual void ShowTournamentFinish() = 0;
        virtual void ShowRateUsPanel() = 0;
        // The main menu's popup for a tour, 0..3.
        virtual void ShowTourPopup(int tourId) = 0;
    };

    class Adverts {
    public:
        virtual ~Adverts() = default;
        // Runs rewardAction only when the video pays out; nothing when none is loaded.
        virtual void showRewarded(std::function<void()> rewardAction) = 0;
        // Runs closeCallback exactly once, when the advert closes or at once when none can be shown.
        virtual void showInterstitial(std::function<void()> closeCallback) = 0;
        virtual bool interstitialAvailable() const = 0;
        // A rewarded video is loaded: screens show their video buttons only then.
        virtual bool isRewardedReady() const = 0;
        // Raised each time a rewarded video has finished loading.
        virtual platform::Event<>& RewardedReadyEvent() = 0;
    };

    class Analytics {
    public:
        virtual ~Analytics() = default;
        virtual void RewardedButtonClicked() = 0;
        virtual void RewardedButtonCompleted() = 0;
        // The finish screen's offers; nothing is reported by an analytics service that does not count them.
        virtual void RewardedButtonShown() {}
        virtual void PassSeasonButtonClicked() {}
        virtual void BonusRewardedButtonClicked() {}
        virtual void BonusRewardedButtonCompleted() {}
        virtual void TournamentLoseEvent(int /*tourID*/) {}
    };

    static inline platform::Instance<Standings> standings;
    static inline platform::Instance<TournamentScreen> tournamentScreen;
    static inline platform::Instance<Panels> panels;
    static inline platform::Instance<Adverts> adverts;
    static inline platform::Instance<Analytics> analytics;

    // The interstitial through its slot, or the continuation at once when there is no advert service.
    static void ShowInterstitial(std::function<void()> closeCallback);
};

}  // namespace hopline
