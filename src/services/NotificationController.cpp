#include "services/NotificationController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/scene/Log.h"
#include "platform/services/NotificationService.h"
#include "platform/services/SystemClock.h"

namespace hopline {
namespace {

// No reminder is kept for longer than a year; a longer time can only be a fault in the count.
constexpr double LongestDelaySeconds = 366.0 * 24 * 3600;

}  // namespace

NotificationController::~NotificationController() = default;

void NotificationController::Awake() {
    instance = this;
    RaceManagerServices::notifications = this;
}

void NotificationController::Start() {
    CancelAllNotifications();
    if (service)
        service->RegisterChannel({ChannelId, ChannelName, ChannelDescription, platform::NotificationImportance::High});
}

void NotificationController::Update() {
    if (service) service->Poll();
}

void NotificationController::OnDestroy() {
    if (RaceManagerServices::notifications.Get() == this) RaceManagerServices::notifications = nullptr;
    if (instance.Get() == this) instance = nullptr;
}

void NotificationController::OnApplicationPause(bool paused) {
    if (!paused) CancelAllNotifications();
}

void NotificationController::SendNotification(const std::string& title, const std::string& body, double second) {
    if (!service) return;
    if (!std::isfinite(second)) {
        platform::Log::Warning("a notification for {} seconds from now is not scheduled", second);
        return;
    }
    // The clock counts whole seconds: a fraction is rounded up, so the reward is there when it arrives.
    const auto seconds = static_cast<std::int64_t>(std::ceil(std::clamp(second, 0.0, LongestDelaySeconds)));
    service->Schedule({title, body, platform::SystemClock::Now().AddSeconds(seconds), SmallIcon, ChannelId});
}

void NotificationController::CancelAllNotifications() {
    if (!service) return;
    service->CancelAllScheduled();
    service->CancelAllDisplayed();
}

}  // namespace hopline
