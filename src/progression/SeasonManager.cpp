#include "progression/SeasonManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/ProgressionServices.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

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
    if (!GameManager::Instance) return 1;
    return std::max(1, GameManager::Instance->GetWinCount(CurrentSeason()));
}

void SeasonManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The finish screen and the progress bar read the season state in their own handlers of these events, so
    // this manager's handlers go ahead of theirs whichever object had its first frame first.
    GameManager::GameFinishedEvent.SubscribeFirst(this, &SeasonManager::OnGameFinished);
    GameManager::LoadingFinishedEvent.SubscribeFirst(this, &SeasonManager::OnGameLoaded);
}

void SeasonManager::OnGameLoaded() {
    for (int count = StageCountInCurrentSeason(); CurrentStage() >= count; count = StageCountInCurrentSeason()) {
        SetCurrentStage(CurrentStage() - count);
        SetCurrentSeason(CurrentSeason() + 1);
        FinishSeason();
    }
}

void SeasonManager::OnGameFinished(GameMode, int rank) {
    GameManager* game = GameManager::Instance;
    if (!game || game->isBonusMode || game->isRecordMode || game->isTournamentGame) return;
    if (rank != 1) {
        GameFinishState = hopline::GameFinishState::Failed;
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
        if (ProgressionServices::analytics) ProgressionServices::analytics->CompletedLevel(CurrentSeason());
        SetCurrentStage(0);
        SetCurrentSeason(CurrentSeason() + 1);
        game->AddCompletedMapIDsToPrefs(game->GetCurrentLevelID());
    }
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
    if (!RemoteConfigController::SeasonRewardedStatus) return;
    SetCurrentStage(0);
    OnSeasonFailed.Invoke(CurrentSeason());
}

void SeasonManager::PassSeasonWithGold() {
    SetCurrentStage(0);
    SetCurrentSeason(CurrentSeason() + 1);
    if (GameManager* game = GameManager::Instance) game->AddCompletedMapIDsToPrefs(game->GetCurrentLevelID());
    WaitForUserAction([this](UserActionOnFinish choice) {
        if (IsChoiceToFinishSeason(choice)) FinishSeason();
    });
}

// One choice wait at a time: a later wait (passing the season after a loss) replaces the earlier one's handler, so
// the choice reaches the handler of the latest offer and is cleared once.
void SeasonManager::WaitForUserAction(std::function<void(UserActionOnFinish)> callback) {
    _choiceHandler = std::move(callback);
    if (_waitingForChoice) return;
    BasicRoutineHandler* routines = BasicRoutineHandler::Instance;
    if (!routines) {
        platform::Log::Warning("SeasonManager: no timed callbacks; the finish-screen choice will not be handled");
        return;
    }
    _waitingForChoice = true;
    routines->WaitUntil(
        [] {
            return !GameManager::Instance || GameManager::Instance->UserActionOnFinish() == UserActionOnFinish::Nothing;
        },
        [this] {
            _waitingForChoice = false;
            std::function<void(UserActionOnFinish)> handler = std::move(_choiceHandler);
            _choiceHandler = nullptr;
            GameManager* game = GameManager::Instance;
            if (!game || !handler) return;
            handler(game->UserActionOnFinish());
            game->SetUserActionOnFinish(UserActionOnFinish::Nothing);
        });
}

}  // namespace hopline
