#pragma once
#include "movement/RacerServices.h"

namespace hopline {

class GameManager;

// The race manager's side of its racers: the race facts they read, the race events each racer follows from its
// first frame on, and the local player's result handed on to the computer racers' difficulty.
class RacerRaceLink : public RacerServices::Race {
public:
    // Puts the race manager in the racers' race slot for as long as it lives.
    static void Open(GameManager& game);
    static void Close(GameManager& game);

    explicit RacerRaceLink(GameManager& game) : _game(game) {}

    GameMode GetCurrentGameMode() const override;
    int GetLapCount() const override;
    int GetLivePlayerCount() const override;
    bool IsInBonusMode() const override;
    bool IsInRecordMode() const override;
    int GetCurrentLevelID() const override;
    std::function<void()> Follow(Controller& racer) override;
    void PlayerRaceFinished(int userScore) override;

private:
    GameManager& _game;
};

}  // namespace hopline
