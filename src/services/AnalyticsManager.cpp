/*
 * Turns game events into named analytics events and hands them to a service that may be absent.
 * Awake publishes the object in the slots through which other parts of the game reach it, and
 * Start begins the design events. The event methods build a log line and an event name and pass
 * both to Send, which picks the channels. Season levels take an extra path, which looks up an
 * attribution token by level. The event names are what the service receives, so changing one
 * starts a separate event there.
 */
#include "services/AnalyticsManager.h"

#include <fmt/format.h>

#include "platform/scene/Log.h"
#include "platform/services/AnalyticsService.h"
#include "progression/RemoteConfigController.h"

namespace hopline {

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Awake() {
    // The slots are filled before the service check, so callers find the object even without a
    // service; their events are then only logged. A later instance takes the slots over.
    instance = this;
    RacerServices::analytics = this;
    ProgressionServices::analytics = this;
    FinishServices::analytics = this;
    if (!service) return;
    if (service->IsSocialInitialized()) {
        ActivateApp();
        return;
    }
    // The activation waits for the social service to report success. A failed start costs only
    // that report, since the other events do not depend on it.
    service->InitializeSocial([this](bool ok) {
        if (ok)
            ActivateApp();
        else
            platform::Log::Warning("the social service did not start; the app activation is not reported");
    });
}

void AnalyticsManager::Start() { StartCoroutine(InitializeDesignEvents()); }

platform::Task AnalyticsManager::InitializeDesignEvents() {
    if (service) service->StartDesignEvents();
    // Set whether or not there is a service, and before the wait, so readers of the flag are not
    // held up by that second.
    analyticInitialized = true;
    co_await platform::WaitForSeconds(1);
}

// Each slot is compared first, so destroying an older instance does not cut off a newer one that
// has replaced it.
void AnalyticsManager::OnDestroy() {
    if (RacerServices::analytics.Get() == this) RacerServices::analytics = nullptr;
    if (ProgressionServices::analytics.Get() == this) ProgressionServices::analytics = nullptr;
    if (FinishServices::analytics.Get() == this) FinishServices::analytics = nullptr;
    if (instance.Get() == this) instance = nullptr;
}

// Has no null check of its own: both calls are in Awake, after the service was tested.
void AnalyticsManager::ActivateApp() { service->ActivateApp(); }

// The log line is written first, so an event can be followed in the log without a service. With
// EventsAndDesign one name goes to both channels; with Events the design channel is left out.
void AnalyticsManager::Send(const std::string& logLine, const std::string& eventName, To to) {
    platform::Log::Info(logLine);
    if (!service) return;
    service->LogEvent(eventName);
    if (to == To::EventsAndDesign) service->DesignEvent(eventName);
}

void AnalyticsManager::GameWinEvent(int mapID) {
    // Indexes count from 0 and event names from 1: mapID 0 is sent as "Map1Win". The lose and
    // tournament events shift the same way.
    const int n = mapID + 1;
    Send(fmt::format("Analytic Game Win Map {}", n), fmt::format("Map{}Win", n), To::EventsAndDesign);
}

void AnalyticsManager::GameLoseEvent(int mapID) {
    const int n = mapID + 1;
    Send(fmt::format("Analytic Game Lose Map {}", n), fmt::format("Map{}Lose", n), To::EventsAndDesign);
}

void AnalyticsManager::TournamentWinEvent(int tourID) {
    const int n = tourID + 1;
    Send(fmt::format("Analytic Tour Win {}", n), fmt::format("Tour{}Win", n), To::Events);
}

void AnalyticsManager::TournamentLoseEvent(int tourID) {
    const int n = tourID + 1;
    Send(fmt::format("Analytic Tour Lose {}", n), fmt::format("Tour{}Lose", n), To::Events);
}

// The desktop services keep their events on this machine and only when the player allows it, so there is no
// collection to switch on beyond installing the service.
void AnalyticsManager::EnableDataCollection() {}

// The level goes into the name unshifted, unlike the map and tournament indexes. A level over the
// limit returns before the attribution step too.
void AnalyticsManager::CompletedLevel(int level) {
    // Levels past 100 are left out of the reports altogether.
    if (level > MaxReportedLevel) return;
    Send(fmt::format("Analytic CompletedLevel{}", level), fmt::format("CompletedLevel{}", level), To::EventsAndDesign);
    SendSeasonAttributionEvents(level);
}

// The id is used as given: type "hat" with id 3 is sent as "StoreBuy_hat_3".
void AnalyticsManager::StoreBuy(std::string_view typeName, int id) {
    Send(fmt::format("Analytic StoreBuy_{}_{}", typeName, id), fmt::format("StoreBuy_{}_{}", typeName, id), To::Events);
}

void AnalyticsManager::RewardedButtonShown() {
    // The event name has a "Restart" prefix that the log line lacks, so search for the two
    // separately. The clicked event does the same, the completed one does not.
    Send("Analytic RewardedButtonShown", "RestartRewardedButtonShown", To::EventsAndDesign);
}

void AnalyticsManager::RewardedButtonClicked() {
    Send("Analytic RewardedButtonClicked", "RestartRewardedButtonClicked", To::EventsAndDesign);
}

void AnalyticsManager::RewardedButtonCompleted() {
    Send("Analytic RewardedButtonCompleted", "RewardedButtonCompleted", To::EventsAndDesign);
}

void AnalyticsManager::FreeGoldButtonClicked() {
    Send("Analytic FreeGoldButtonClicked", "FreeGoldButtonClicked", To::Events);
}

// The configured gold amount becomes part of the name, so each amount counts as its own event: 50
// gives "FreeGoldButtonCompleted_50". The new-market and popup versions add the number without an
// underscore.
void AnalyticsManager::FreeGoldButtonCompleted() {
    Send("Analytic FreeGoldButtonCompleted",
         fmt::format("FreeGoldButtonCompleted_{}", RemoteConfigController::FreeGoldCount), To::Events);
}

void AnalyticsManager::FreeGoldButtonNewMarketCompleted() {
    Send("Analytic FreeGoldButtonNewMarketCompleted",
         fmt::format("FreeGoldButtonNewMarketCompleted{}", RemoteConfigController::FreeGoldCount), To::Events);
}

void AnalyticsManager::FreeGoldButtonPopupClicked() {
    Send("Analytic FreeGoldButtonPopupClicked", "FreeGoldButtonPopupClicked", To::Events);
}

void AnalyticsManager::FreeGoldButtonPopupCompleted() {
    Send("Analytic FreeGoldButtonPopupCompleted",
         fmt::format("FreeGoldButtonPopupCompleted{}", RemoteConfigController::FreeGoldCount), To::Events);
}

void AnalyticsManager::BonusRewardedButtonClicked() {
    Send("Analytic BonusRewardedButtonClicked", "BonusRewardedButtonClicked", To::EventsAndDesign);
}

void AnalyticsManager::BonusRewardedButtonCompleted() {
    Send("Analytic BonusRewardedButtonCompleted", "BonusRewardedButtonCompleted", To::EventsAndDesign);
}

void AnalyticsManager::TournamentButtonClicked() {
    Send("Analytic TournamentButtonClicked", "TournamentButtonClicked", To::EventsAndDesign);
}

void AnalyticsManager::WorldRecordButtonClicked() {
    Send("Analytic WorldRecordButtonClicked", "WorldRecordButtonClicked", To::EventsAndDesign);
}

void AnalyticsManager::PlayMapForWorldRecord() {
    Send("Analytic PlayMapForWorldRecord", "PlayMapForWorldRecord", To::EventsAndDesign);
}

void AnalyticsManager::PassSeasonButtonClicked() {
    Send("Analytic PassSeasonButtonClicked", "PassSeasonButtonClicked", To::Events);
}

void AnalyticsManager::GoldPlusButtonClicked() {
    Send("Analytic GoldPlusButtonClicked", "GoldPlusButtonClicked", To::Events);
}

void AnalyticsManager::SocialMediaCharacterClicked() {
    Send("Analytic SocialMediaCharacterClicked", "SocialMediaCharacterClicked", To::Events);
}

void AnalyticsManager::SendSeasonAttributionEvents(int level) {
    // Level 1 uses the first key, and levels outside the table send nothing. The lower bound also
    // protects the cast below, where level 0 would turn -1 into a huge index.
    if (level < 1 || level > static_cast<int>(attributionEventKeys.size())) return;
    const std::string& token = attributionEventKeys[static_cast<std::size_t>(level - 1)];
    platform::Log::Info(fmt::format("Attribution season level {} token {}", level, token));
    TrackAttribution(token);
}

void AnalyticsManager::TrackAttribution(std::string_view token) {
    // Tested here because this path does not go through Send's check and is also reached when
    // there is no service.
    if (service) service->TrackAttribution(token);
}

}  // namespace hopline
