#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/StaticState.h"
#include "progression/GameMode.h"

namespace hopline::platform {
class Texture;
}

namespace hopline {

class Controller;

// The racer's doors to the subsystems built around it: the race, the store, the opponent looks, the race screens,
// analytics and the developer panel. Each owner puts itself in its slot when it is created; a racer skips an
// empty slot, so it never shows a made-up choice or result.
class RacerServices {
public:
    // The race the racer runs in: the facts it reads, the race events it follows and where the local player's
    // result goes for the computer racers' difficulty.
    class Race {
    public:
        virtual ~Race() = default;
        virtual GameMode GetCurrentGameMode() const = 0;
        virtual int GetLapCount() const = 0;
        virtual int GetLivePlayerCount() const = 0;
        virtual bool IsInBonusMode() const = 0;
        virtual bool IsInRecordMode() const = 0;
        virtual int GetCurrentLevelID() const = 0;
        // Subscribes the racer's handlers to the race events; the action returned unsubscribes them again.
        virtual std::function<void()> Follow(Controller& racer) = 0;
        // The local player's place in the race just finished.
        virtual void PlayerRaceFinished(int userScore) = 0;
    };

    // The player's choices in the store.
    class Store {
    public:
        virtual ~Store() = default;
        virtual int CharacterInUse() const = 0;
        virtual std::shared_ptr<platform::Texture> TshirtInUse() const = 0;
        virtual int AnimationInUse() const = 0;
    };

    // How the computer racers look, and the marker colour that goes with a body texture.
    class OpponentLooks {
    public:
        virtual ~OpponentLooks() = default;
        virtual int GetCharacterId() = 0;
        virtual platform::Color GetColorOfTexture(const std::shared_ptr<platform::Texture>& texture) const = 0;
    };

    // The in-race screen's lap counter and elimination notice.
    class RaceScreens {
    public:
        virtual ~RaceScreens() = default;
        virtual void SetLapCount(int currentLap, int lapCount) = 0;
        virtual void SetEliminatePlayer(int playerID, const std::string& playerName, const platform::Color& color) = 0;
        virtual void HideEliminateNotice() = 0;
    };

    class Analytics {
    public:
        virtual ~Analytics() = default;
        virtual void GameWinEvent(int levelId) = 0;
        virtual void GameLoseEvent(int levelId) = 0;
    };

    // The hidden developer panel's switches for the rank marks.
    class DeveloperSwitches {
    public:
        virtual ~DeveloperSwitches() = default;
        virtual bool ShowIndicator() const = 0;
        virtual bool ShowEliminatePlayer() const = 0;
    };

    static inline platform::Instance<Race> race;
    static inline platform::Instance<Store> store;
    static inline platform::Instance<OpponentLooks> opponentLooks;
    static inline platform::Instance<RaceScreens> raceScreens;
    static inline platform::Instance<Analytics> analytics;
    static inline platform::Instance<DeveloperSwitches> developer;
};

}  // namespace hopline
