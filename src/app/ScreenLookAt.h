#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace hopline {

// A look at one screen without playing up to it: once loading has finished, it sets the stored values and the
// race's results that the screen shows and opens the screen. Its values live in memory only, so a look never
// touches the player's stored progress.
class ScreenLookAt : public platform::Component {
public:
    // The look-at scenes it knows: finish, standings, tournament, tournament-pairing, tournament-lost, cup,
    // cup-search, records, daily, developer, and the store's four tabs: store, store-dances, store-racers,
    // store-specials.
    static bool Knows(const std::string& scene);
    // Before the game is built: the look's values go to a store in memory.
    static void PrepareStore(const std::string& scene);

    std::string screen;

    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadingFinished();
    void ShowFinish(bool fixedLap);
    void ShowRecords();
    void ShowTournament();
    void ShowPairing();
    void ShowCupLost();
    void ShowDaily();
    void ShowCup(bool pairing);
    void ShowStore(int tab);

    bool _subscribed = false;
};

}  // namespace hopline
