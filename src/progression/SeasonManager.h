#pragma once
#include <functional>

#include "platform/scene/Event.h"
#include "platform/scene/StaticState.h"
#include "platform/tasks/Task.h"
#include "progression/GameFinishState.h"
#include "progression/GameMode.h"
#include "progression/UserActionOnFinish.h"

namespace hopline {

// Seasons made of stages: a won normal race wins a stage, all stages of a season complete it. Season and stage are
// kept in the preferences store; the manager reacts to the end of each race and waits for the player's choice on
// the finish screen.
class SeasonManager {
public:
    static SeasonManager& Instance();

    // Argument: the new current season.
    static inline platform::Event<int> OnSeasonCompleted;
    // Argument: the new stage count.
    static inline platform::Event<int> OnStageCompleted;
    // Argument: the current season.
    static inline platform::Event<int> OnSeasonFailed;

    // Season number, from 1.
    static int CurrentSeason();
    static void SetCurrentSeason(int value);
    // Stages won in the current season, from 0.
    static int CurrentStage();
    static void SetCurrentStage(int value);
    // The stages of the current season (at least 1).
    int StageCountInCurrentSeason() const;

    // The race manager subscribes these two to its events, ahead of every other handler (the finish screen reads
    // the state this manager sets).
    // Settles stored progress once loading has finished, after the remote stage counts may have shrunk.
    void OnGameLoaded();
    // The end of a race: a won normal race wins a stage; bonus races, record attempts and tournament matches
    // do not count.
    void OnGameFinished(GameMode gameMode, int rank);

    void CompleteStage();
    void FinishSeason();
    void FailSeason();
    void PassSeasonWithGold();
    // From the next frame, waits for the player's choice on the finish screen, hands it to callback and clears it.
    // A wait still pending is taken over: its handler is replaced by callback.
    void WaitForUserAction(std::function<void(UserActionOnFinish)> callback);

    hopline::GameFinishState GameFinishState = hopline::GameFinishState::Failed;

private:
    platform::Task WaitForChoice();

    static inline platform::LazyInstance<SeasonManager> _instance;

    bool _waitingForChoice = false;
    std::function<void(UserActionOnFinish)> _choiceHandler;
};

}  // namespace hopline
