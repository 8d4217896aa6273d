// The end of a race: eliminations, finishes, the finish sequences, the stage count of a season and the
// player's choice on the finish screen.
#include <algorithm>

#include "core/FinishServices.h"
#include "core/GameManager.h"
#include "core/RankingManager.h"
#include "movement/Controller.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "presentation/CameraFollower.h"
#include "progression/MapRecordManager.h"
#include "progression/RemoteConfigController.h"
#include "progression/SeasonManager.h"
#include "progression/TournamentManager.h"

namespace hopline {
namespace {

using Remote = RemoteConfigController;
using Services = FinishServices;

// The winner dances this long before the result is announced.
constexpr float kWinCelebrationSeconds = 2.5f;
// The finish effect bursts a little above the winner's feet.
constexpr float kFinishFxRaise = 0.5f;
// Seasons beyond the last entry of the stage table have this many stages.
constexpr int kMostStagesPerSeason = 3;
constexpr int kFirstSeasonAskedToRate = 3;

void RefreshBattleRoyaleStandings() {
    if (Services::standings) Services::standings->BattleRoyaleFinished();
}

}  // namespace

void GameManager::OnPlayerFinished(Controller* player) {
    if (!player) return;
    if (gameMode == GameMode::fixedLap)
        FixedLapFinish(player);
    else
        BattleRoyaleFinish(player);
}

void GameManager::UpdateFinishedPlayers(Controller* finishedPlayer) {
    if (std::find(finishedPlayers.begin(), finishedPlayers.end(), finishedPlayer) == finishedPlayers.end())
        finishedPlayers.push_back(finishedPlayer);
}

// Each lap drops the last racer still on it, at the moment the second-to-last completes it; the local player
// wins by completing the lap that leaves it alone.
void GameManager::BattleRoyaleFinish(Controller* collisionPlayer) {
    const int lap = collisionPlayer->GetLapCount();
    std::vector<Controller*> behind;
    for (Controller* racer : players)
        if (racer != collisionPlayer && racer->IsInRace() && racer->GetLapCount() < lap) behind.push_back(racer);

    // A race of one still has one lap to run, and its racer wins it rather than being dropped as the last.
    if (!collisionPlayer->isAIPlayer && lap == std::max(activePlayerCount - 1, 1)) {
        for (Controller* racer : behind) {
            racer->Die();
            UpdateFinishedPlayers(racer);
        }
        LocalPlayerWins(collisionPlayer);
        return;
    }
    if (behind.size() >= 2) return;

    Controller* victim = behind.empty() ? collisionPlayer : behind.front();
    victim->Die();
    UpdateFinishedPlayers(victim);
    const int live = GetLivePlayerCount();
    if (RankingManager::Instance) RankingManager::Instance->EliminatePlayer();
    if (levelComplated) RefreshBattleRoyaleStandings();
    const int victimRank = live + 1;

    if (!victim->isAIPlayer) {
        if (live == 1) {
            UpdateFinishedPlayers(collisionPlayer);
            collisionPlayer->FinishGame(true);
        }
        FinishGame(victim, false, victimRank);
        levelComplated = true;
        MapRecordManager::Instance().EndTimer(currentMapIndex, false);
        return;
    }

    victim->SetPlayerRank(victimRank);
    if (RankingManager::Instance) RankingManager::Instance->PlayerFinished(victim, victimRank);
    if (live != 1) return;
    if (!collisionPlayer->isAIPlayer) {
        LocalPlayerWins(collisionPlayer);
        return;
    }
    // The local player is already out: the last computer racer standing takes the race.
    collisionPlayer->FinishGame(true);
    UpdateFinishedPlayers(collisionPlayer);
    RefreshBattleRoyaleStandings();
}

void GameManager::LocalPlayerWins(Controller* player) {
    UpdateFinishedPlayers(player);
    FinishGame(player, true, 1);
    MapRecordManager::Instance().EndTimer(currentMapIndex, true);
}

void GameManager::FixedLapFinish(Controller* collisionPlayer) {
    const bool lastLap = collisionPlayer->GetLapCount() == lapCount;
    if (lastLap) {
        UpdateFinishedPlayers(collisionPlayer);
        if (Services::standings) Services::standings->FixedRaceFinish();
    }
    if (isTournamentGame) {
        if (!levelComplated && lastLap) DecideTournamentMatch(collisionPlayer);
        return;
    }
    if (!lastLap) return;
    if (!collisionPlayer->isAIPlayer) {
        const int aheadOfPlayer = static_cast<int>(
            std::count_if(finishedPlayers.begin(), finishedPlayers.end(), [](Controller* r) { return r->isAIPlayer; }));
        levelComplated = true;
        FinishGame(collisionPlayer, aheadOfPlayer == 0, aheadOfPlayer + 1);
        MapRecordManager::Instance().EndTimer(currentMapIndex, true);
        return;
    }
    // Only the first racer over the line, and only before the local player, plays the winning end.
    collisionPlayer->FinishGame(!levelComplated);
    levelComplated = true;
}

// The first of the two over the line decides the match; whoever comes second changes nothing.
void GameManager::DecideTournamentMatch(Controller* firstFinisher) {
    if (firstFinisher->isAIPlayer) {
        platform::Log::Info("lose");
        TournamentFinishGame(firstFinisher, false, 2);
        for (Controller* racer : players) {
            if (racer->isAIPlayer) continue;
            racer->SetInteractionState(false);
            racer->FinishRace(false);
            break;
        }
    } else {
        platform::Log::Info("win");
        TournamentFinishGame(firstFinisher, true, 1);
        if (players.size() > 1) players[1]->FinishGame(false);
    }
    levelComplated = true;
}

void GameManager::FinishGame(Controller* player, bool winState, int rank) {
    if (player) StartCoroutine(FinishSequence(player, winState, rank, false));
}

void GameManager::TournamentFinishGame(Controller* player, bool winState, int rank) {
    if (player) StartCoroutine(FinishSequence(player, winState, rank, true));
}

namespace {

// A racer's race ends on its feet: the result waits until it stands on the ground.
platform::WaitAwaiter Landed(Controller* player) {
    player->SetInteractionState(false);
    return platform::WaitUntil(
        [racer = platform::Ref<Controller>(player)] { return !racer || racer->GetState() == PlayerState::OnGround; });
}

}  // namespace

void GameManager::Celebrate(Controller* winner) {
    winner->FinishRace(true);
    if (platform::ParticleSystem* fx = finishFx.Get()) {
        platform::Transform* holder = fx->transform()->parent() ? fx->transform()->parent() : fx->transform();
        holder->SetPosition(winner->transform()->position() + glm::vec3(0, kFinishFxRaise, 0));
        fx->Play();
    }
    if (CameraFollower* follower = Follower()) follower->WinCam(winner);
}

// A tournament match also tells the bracket screen whether the player won, and ends on the tournament's own
// finish screen.
platform::Task GameManager::FinishSequence(Controller* player, bool winState, int rank, bool tournament) {
    platform::Ref<Controller> racer = player;
    co_await Landed(player);
    if (!racer) co_return;
    if (winState) {
        Celebrate(racer.Get());
        co_await platform::WaitForSeconds(kWinCelebrationSeconds);
        GameFinishedEvent.Invoke(gameMode, rank);
        if (tournament && Services::tournamentScreen) Services::tournamentScreen->SetWinCondition();
    } else {
        if (tournament && Services::tournamentScreen) Services::tournamentScreen->SetLoseCondition();
        GameFinishedEvent.Invoke(gameMode, rank);
        if (racer) racer->FinishRace(false);
    }
    if (tournament && Services::panels) Services::panels->ShowTournamentFinish();
}

int GameManager::GetWinCount(int level) const {
    for (std::size_t i = 0; i < levelWinPoints.size(); ++i)
        if (levelWinPoints[i] >= level) return static_cast<int>(i) + 1;
    return kMostStagesPerSeason;
}

void GameManager::SetUserActionOnFinish(hopline::UserActionOnFinish userAction) {
    _userActionOnFinish = userAction;
    platform::Ref<GameManager> self = this;
    auto search = [self] {
        if (self) self->StartSearching();
    };
    switch (userAction) {
        case hopline::UserActionOnFinish::TryAgain:
            TryAgain();
            break;
        case hopline::UserActionOnFinish::NextLevel:
            Services::ShowInterstitial(search);
            break;
        case hopline::UserActionOnFinish::Exit:
            Services::ShowInterstitial({});
            if (Services::panels) Services::panels->ShowMainMenu();
            break;
        case hopline::UserActionOnFinish::CompleteSeason:
            CompleteSeason();
            break;
        case hopline::UserActionOnFinish::Nothing:
            break;
    }
}

// Past the first stage a rewarded video may keep the season's stages; without one an interstitial leads on.
void GameManager::TryAgain() {
    platform::Ref<GameManager> self = this;
    if (SeasonManager::CurrentStage() > 0 && Remote::SeasonRewardedStatus) {
        // A video that is not loaded runs nothing: the player stays on the finish screen.
        if (Services::adverts) {
            Services::adverts->showRewarded([self] {
                if (!self) return;
                self->StartSearching();
                if (Services::analytics) Services::analytics->RewardedButtonCompleted();
            });
        }
        if (Services::analytics) Services::analytics->RewardedButtonClicked();
        return;
    }
    Services::ShowInterstitial([self] {
        if (self) self->StartSearching();
    });
}

void GameManager::CompleteSeason() {
    const int season = SeasonManager::CurrentSeason();
    showMapPopup = Remote::RandomMap ? false : season < static_cast<int>(mapList.size());
    // A frequency of 0 or less offers no bonus race (and must not be divided by).
    const bool bonusNext = Remote::BonusModeFrequency > 0 && (season - 1) % Remote::BonusModeFrequency == 0;
    platform::Log::Info("complete season: {} --- {}", season, bonusNext);
    if (bonusNext) showMapPopup = false;

    const bool askToRate = season >= kFirstSeasonAskedToRate && Services::adverts &&
                           Services::adverts->interstitialAvailable() &&
                           platform::PlayerPrefs::GetInt("RateUsShown", 0) == 0;
    if (askToRate) {
        platform::PlayerPrefs::SetInt("RateUsShown", 1);
        if (Services::panels) Services::panels->ShowRateUsPanel();
    } else {
        Services::ShowInterstitial({});
    }
    if (TournamentManager* tournaments = TournamentManager::instance.Get()) {
        const int tour = tournaments->ShowInfoPopup(season);
        if (tour >= 0 && tour <= 3 && Services::panels) Services::panels->ShowTourPopup(tour);
    }
    if (Services::panels) Services::panels->ShowMainMenu();
}

}  // namespace hopline
