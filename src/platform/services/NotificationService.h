#pragma once
#include <string>

#include "platform/services/DateTime.h"

namespace hopline::platform {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;  // local date and time
    std::string smallIcon;
    std::string channel;
};

// A local notification service: channels, notifications scheduled for a local time, and cancelling both those
// still to come and those on screen.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    // Once a frame: shows what has come due.
    virtual void Poll() = 0;
};

}  // namespace hopline::platform
