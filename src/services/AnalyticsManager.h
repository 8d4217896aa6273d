#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/FinishServices.h"
#include "movement/RacerServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"
#include "platform/tasks/Task.h"
#include "progression/ProgressionServices.h"

namespace hopline {
namespace platform {
class AnalyticsService;
}

// Turns game moments into named events for the analytics services and season levels into attribution events.
// Every call is fire-and-forget: nothing is read back, and without a service (the player switched analytics off)
// the lines are logged and nothing is sent.
class AnalyticsManager : public platform::Component,
                         public RacerServices::Analytics,
                         public ProgressionServices::Analytics,
                         public FinishServices::Analytics {
public:
    static inline platform::Instance<AnalyticsManager> instance;

    static constexpr int MaxReportedLevel = 100;

    bool analyticInitialized = false;
    // One attribution token per season level 1 to 15.
    std::array<std::string, 15> attributionEventKeys = {"sl01aa", "sl02aa", "sl03aa", "sl04aa", "sl05aa",
                                                        "sl06aa", "sl07aa", "sl08aa", "sl09aa", "sl10aa",
                                                        "sl11aa", "sl12aa", "sl13aa", "sl14aa", "sl15aa"};
    std::unique_ptr<platform::AnalyticsService> service;

    ~AnalyticsManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GameWinEvent(int mapID) override;
    void GameLoseEvent(int mapID) override;
    void TournamentWinEvent(int tourID) override;
    void TournamentLoseEvent(int tourID);
    void EnableDataCollection() override;
    void CompletedLevel(int level) override;
    // `typeName` is the store item type's name ("Tshirt"): the store sits above this folder and names it itself.
    void StoreBuy(std::string_view typeName, int id);
    void RewardedButtonShown();
    void RewardedButtonClicked() override;
    void RewardedButtonCompleted() override;
    void FreeGoldButtonClicked();
    void FreeGoldButtonCompleted();
    void FreeGoldButtonNewMarketCompleted();
    void FreeGoldButtonPopupClicked();
    void FreeGoldButtonPopupCompleted();
    void BonusRewardedButtonClicked();
    void BonusRewardedButtonCompleted();
    void TournamentButtonClicked();
    void WorldRecordButtonClicked();
    void PlayMapForWorldRecord();
    void PassSeasonButtonClicked();
    void GoldPlusButtonClicked();
    void SocialMediaCharacterClicked();

    void SendSeasonAttributionEvents(int level);
    // An attribution event by token, for the advert clicks.
    void TrackAttribution(std::string_view token);

private:
    enum class To { Events, EventsAndDesign };
    void Send(const std::string& logLine, const std::string& eventName, To to);
    void ActivateApp();
    platform::Task InitializeDesignEvents();
};

}  // namespace hopline
