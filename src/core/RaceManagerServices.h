#pragma once
#include <functional>
#include <string>

#include "platform/scene/StaticState.h"

namespace hopline {

// The race manager's doors to the subsystems built around it: themes, panels, coins, the developer panel,
// notifications and the browser. Each owner puts itself in its slot when it is created; the race manager skips an
// empty slot, so a missing screen never shows a made-up state and a race still starts without it.
class RaceManagerServices {
public:
    class Themes {
    public:
        virtual ~Themes() = default;
        virtual void ChangeNewTheme() = 0;
        virtual void ChangeTheme() = 0;
        virtual void ChangeBackgroundType(int type) = 0;
    };

    // The panel manager and the screens the race manager switches between.
    class Panels {
    public:
        virtual ~Panels() = default;
        virtual void ShowEmptyPanel() = 0;
        virtual void ShowGamePlayPanel() = 0;
        virtual void ShowMainMenuPanel() = 0;
        // The bonus loading screen; `onLoaded` runs once it has played.
        virtual void StartBonusLoading(std::function<void()> onLoaded) = 0;
        virtual void HideBonusLoading() = 0;
        virtual void HideBonusFinish() = 0;
        virtual void CheckForBonusLevel() = 0;
    };

    class Coins {
    public:
        virtual ~Coins() = default;
        virtual void CreateLevelCoins() = 0;
        // Coins the player collected in the race just run.
        virtual int collectedCoinCountInOneLevel() const { return 0; }
    };

    // The hidden developer panel's overrides of maps, racers, theme and AI strength.
    class DeveloperSettings {
    public:
        virtual ~DeveloperSettings() = default;
        virtual bool useCustomMap() const = 0;
        virtual bool useMarketingMaps() const = 0;
        virtual int marketingMapID() const = 0;
        virtual int marketingLevelCount() const = 0;
        virtual bool isOnePlayer() const = 0;
        virtual int aiValue() const = 0;
        virtual bool useCustomTheme() const = 0;
        virtual bool useProps() const = 0;
    };

    class Notifications {
    public:
        virtual ~Notifications() = default;
        virtual void SendNotification(const std::string& title, const std::string& body, double delaySeconds) = 0;
    };

    // The system browser, opened only with addresses the game itself holds.
    class Browser {
    public:
        virtual ~Browser() = default;
        virtual void OpenURL(const std::string& url) = 0;
    };

    static inline platform::Instance<Themes> themes;
    static inline platform::Instance<Panels> panels;
    static inline platform::Instance<Coins> coins;
    static inline platform::Instance<DeveloperSettings> developer;
    static inline platform::Instance<Notifications> notifications;
    static inline platform::Instance<Browser> browser;
};

}  // namespace hopline
