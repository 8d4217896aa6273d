/*
 * Turns race results into stored season progress: a won race adds a stage, and a full count of
 * stages moves the player to the next season. Both numbers are written as soon as the race ends,
 * while the season event waits for the finish-screen choice that WaitForUserAction and its
 * per-frame task deliver. FinishSeason therefore announces a season number that has already gone
 * up.
 */
#include "progression/SeasonManager.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "progression/ProgressionServices.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;
using Race = ProgressionServices::Race;

// Keys of saved progress: under a changed key a player would read as season 1, stage 0.
constexpr std::string_view kCurrentSeason = "CurrentSeason";
constexpr std::string_view kCurrentStage = "CurrentStage";

bool IsChoiceToFinishSeason(UserActionOnFinish choice) {
    return choice == UserActionOnFinish::CompleteSeason || choice == UserActionOnFinish::Exit;
}

}  // namespace

SeasonManager& SeasonManager::Instance() { return _instance.Get(); }

int SeasonManager::CurrentSeason() { return PlayerPrefs::GetInt(kCurrentSeason, 1); }
void SeasonManager::SetCurrentSeason(int value) { PlayerPrefs::SetInt(kCurrentSeason, value); }
int SeasonManager::CurrentStage() { return PlayerPrefs::GetInt(kCurrentStage, 0); }
void SeasonManager::SetCurrentStage(int value) { PlayerPrefs::SetInt(kCurrentStage, value); }

// At least one stage, so that settling stored progress always ends.
int SeasonManager::StageCountInCurrentSeason() const {
    Race* race = ProgressionServices::race;
    if (!race) return 1;
    return std::max(1, race->GetWinCount(CurrentSeason()));
}

void SeasonManager::OnGameLoaded() {
    // The count is read again after each step because the next season may have another one. With
    // two stages per season, season 1 and stage 5 become season 2 and stage 3, then season 3 and
    // stage 1, with one completion event per step.
    for (int count = StageCountInCurrentSeason(); CurrentStage() >= count; count = StageCountInCurrentSeason()) {
        SetCurrentStage(CurrentStage() - count);
        SetCurrentSeason(CurrentSeason() + 1);
        FinishSeason();
    }
}

void SeasonManager::OnGameFinished(GameMode, int rank) {
    Race* race = ProgressionServices::race;
    if (!race || race->IsInBonusMode() || race->IsInRecordMode() || race->IsTournamentGame()) return;
    if (rank != 1) {
        GameFinishState = hopline::GameFinishState::Failed;
        // With this handler, a choice other than Exit leaves season and stage untouched, so the
        // stages won so far survive a retry.
        WaitForUserAction([this](UserActionOnFinish choice) {
            if (choice == UserActionOnFinish::Exit) FailSeason();
        });
        return;
    }
    CompleteStage();
    const bool seasonComplete = CurrentStage() >= StageCountInCurrentSeason();
    GameFinishState =
        seasonComplete ? hopline::GameFinishState::SeasonCompleted : hopline::GameFinishState::LevelCompleted;
    if (seasonComplete) {
        // Analytics gets the season just won, so this must come before the number goes up.
        if (ProgressionServices::analytics) ProgressionServices::analytics->CompletedLevel(CurrentSeason());
        SetCurrentStage(0);
        SetCurrentSeason(CurrentSeason() + 1);
        race->AddCompletedMapIDsToPrefs(race->GetCurrentLevelID());
    }
    // The new season is already stored here; TryAgain or NextLevel skips the event, not the
    // progress.
    WaitForUserAction([this](UserActionOnFinish choice) {
        if (GameFinishState == hopline::GameFinishState::SeasonCompleted && IsChoiceToFinishSeason(choice))
            FinishSeason();
    });
}

void SeasonManager::CompleteStage() {
    SetCurrentStage(CurrentStage() + 1);
    OnStageCompleted.Invoke(CurrentStage());
}

void SeasonManager::FinishSeason() { OnSeasonCompleted.Invoke(CurrentSeason()); }

void SeasonManager::FailSeason() {
    // With the switch off, leaving after a loss keeps the stages won and raises no event.
    if (!RemoteConfigController::SeasonRewardedStatus) return;
    SetCurrentStage(0);
    OnSeasonFailed.Invoke(CurrentSeason());
}

void SeasonManager::PassSeasonWithGold() {
    SetCurrentStage(0);
    SetCurrentSeason(CurrentSeason() + 1);
    if (Race* race = ProgressionServices::race) race->AddCompletedMapIDsToPrefs(race->GetCurrentLevelID());
    // GameFinishState is not tested here: a lost race leaves it at Failed, yet the passed season
    // must still be announced.
    WaitForUserAction([this](UserActionOnFinish choice) {
        if (IsChoiceToFinishSeason(choice)) FinishSeason();
    });
}

// One choice wait at a time: a later wait (passing the season after a loss) replaces the earlier one's handler, so
// the choice reaches the handler of the latest offer and is cleared once. The wait belongs to no scene object, so
// no screen switched off meanwhile can stop it.
void SeasonManager::WaitForUserAction(std::function<void(UserActionOnFinish)> callback) {
    _choiceHandler = std::move(callback);
    if (_waitingForChoice) return;
    platform::Scene* scene = platform::Scene::Current();
    if (!scene) {
        platform::Log::Warning("SeasonManager: no scene to wait in; the finish-screen choice will not be handled");
        return;
    }
    // Set once a scene is found, so a call made without one does not keep later calls from
    // starting a wait.
    _waitingForChoice = true;
    scene->scheduler().Start(nullptr, WaitForChoice());
}

platform::Task SeasonManager::WaitForChoice() {
    do {
        co_await platform::NextFrame();
    } while (!ProgressionServices::race ||
             ProgressionServices::race->UserActionOnFinish() == UserActionOnFinish::Nothing);
    // Flag and handler are cleared before the call, so a handler that asks for another wait starts
    // a new task and keeps its own callback.
    _waitingForChoice = false;
    std::function<void(UserActionOnFinish)> handler = std::move(_choiceHandler);
    _choiceHandler = nullptr;
    Race* race = ProgressionServices::race;
    if (!handler) co_return;
    handler(race->UserActionOnFinish());
    // A wait begun inside the handler first looks a frame later, so it does not see this old
    // choice.
    race->SetUserActionOnFinish(UserActionOnFinish::Nothing);
}

}  // namespace hopline
