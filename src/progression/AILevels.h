#pragma once
#include "platform/scene/StaticState.h"

namespace hopline {

// The adaptive strength of every computer racer: one persisted level (10..100) with the steps it moves by after a
// win or a loss. All state lives in the preferences store; readers never see more than the remote AIMaxValue.
class AILevels {
public:
    static AILevels& Instance();

    // The stored level clamped to 10..AIMaxValue.
    int CurrentAILevel() const;
    // Stores the value clamped to 10..100.
    void SetCurrentAILevel(int value);
    int IncreaseAmount() const;
    void SetIncreaseAmount(int value);
    int DecreaseAmount() const;
    void SetDecreaseAmount(int value);
    bool AIStartValueTaken() const;
    void SetAIStartValueTaken(bool value);

    // The start of a game (the race manager's InitGame): the one-time remote start level, the remote steps, and
    // the drop for a returning player.
    void ApplyStartOfGame();
    // The player's result of a counted race: up after a win (never above AIMaxValue), down otherwise.
    void RaceFinished(int rank);

    // An ordinary race's hardness for one AI racer: L - L/5 .. L + 4 around the current level.
    int DrawHardness() const;
    // A tournament match's hardness for the opponent: T - 10 .. T + 4 around the match's level T.
    static int DrawTournamentHardness(int tournamentLevel);

private:
    static inline platform::LazyInstance<AILevels> _instance;
};

}  // namespace hopline
