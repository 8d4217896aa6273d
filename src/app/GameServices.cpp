/*
 * Puts up to three services into the scene, each on an object of its own: analytics, adverts and
 * reminders. Each object is switched off while its component is added and handed its service, then
 * switched on, so it goes active only when complete. A refusal looks different for each: analytics
 * runs with a null service, adverts keep a component whose promotions are off, and reminders get
 * no object at all.
 */
#include "app/GameServices.h"

#include <memory>
#include <optional>

#include "app/Options.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/LibnotifyPopups.h"
#include "platform/services/SystemdUserTimers.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/HousePromotions.h"
#include "services/NotificationController.h"
#include "services/ServiceSettings.h"

namespace hopline {
namespace {

// Null stands for no log: the command line or the setting refused it, or the data folder could not
// be resolved. The manager is added to the scene either way.
std::unique_ptr<platform::AnalyticsService> AnalyticsFor(const Options& options) {
    if (options.noAnalytics || !ServiceSettings::AnalyticsOn()) return nullptr;
    const auto chosen = options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt;
    platform::Result<std::filesystem::path> folder = platform::DataDirectory::Resolve(chosen);
    if (!folder) return nullptr;
    return std::make_unique<platform::AnalyticsLog>(*folder / platform::AnalyticsLog::FileName);
}

void AddAnalytics(platform::Scene& scene, const Options& options) {
    platform::GameObject* object = scene.CreateGameObject("Analytics");
    object->SetActive(false);
    auto* analytics = object->AddComponent<AnalyticsManager>();
    analytics->service = AnalyticsFor(options);
    object->SetActive(true);
}

// The house promotions and their manager on one object, so the manager's service goes with it.
void AddAdverts(platform::Scene& scene, const Options& options) {
    platform::GameObject* object = scene.CreateGameObject("Adverts");
    object->SetActive(false);
    auto* promotions = object->AddComponent<HousePromotions>();
    // Both must agree. With either one against it the component still exists, so the manager below
    // has a service to point at.
    promotions->promotionsOn = !options.noAds && ServiceSettings::AdsOn();
    object->AddComponent<AdManager>()->service = promotions;
    object->SetActive(true);
}

// Only a game in a window has a player to remind; runs without one never touch the desktop.
void AddNotifications(platform::Scene& scene, const Options& options) {
    if (options.headless || options.screenshot) return;
    platform::GameObject* object = scene.CreateGameObject("Notifications");
    object->SetActive(false);
    // The controller owns this service, and the service takes over its two backends, unlike the
    // adverts, where the manager only points at a component beside it.
    object->AddComponent<NotificationController>()->service = std::make_unique<platform::DesktopNotifications>(
        std::make_unique<platform::LibnotifyPopups>(), std::make_unique<platform::SystemdUserTimers>());
    object->SetActive(true);
}

}  // namespace

void AddGameServices(platform::Scene& scene, const Options& options) {
    AddAnalytics(scene, options);
    AddAdverts(scene, options);
    AddNotifications(scene, options);
}

}  // namespace hopline
