#pragma once
#include <memory>
#include <string>

#include "core/RaceManagerServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"

namespace hopline {
namespace platform {
class NotificationService;
}

// Schedules the game's one local notification, the daily reward reminder, and takes every notification of the
// game away again when the player comes back.
class NotificationController : public platform::Component, public RaceManagerServices::Notifications {
public:
    static inline platform::Instance<NotificationController> instance;

    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr const char* SmallIcon = "icon_0";

    std::unique_ptr<platform::NotificationService> service;

    ~NotificationController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // For now plus `second` seconds; a time that is not a number is refused with a warning.
    void SendNotification(const std::string& title, const std::string& body, double second) override;
    void CancelAllNotifications();
};

}  // namespace hopline
