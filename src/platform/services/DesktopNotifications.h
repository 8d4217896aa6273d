#pragma once
#include <memory>
#include <vector>

#include "platform/services/NotificationPopups.h"
#include "platform/services/NotificationService.h"
#include "platform/services/ReminderScheduler.h"

namespace hopline::platform {

// The desktop's local notifications. While the game runs (minimised or in the background) a notification that
// comes due is shown as a desktop notification; when the game closes, those still to come are left with the
// desktop's scheduler, so the reminder arrives even then. Cancelling removes both kinds. Without a scheduler it
// says so once and the reminders live only as long as the game.
class DesktopNotifications : public NotificationService {
public:
    DesktopNotifications(std::unique_ptr<NotificationPopups> popups, std::unique_ptr<ReminderScheduler> scheduler);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    // One channel serves every notification on the desktop.
    void RegisterChannel(const NotificationChannel& /*channel*/) override {}
    void Schedule(const Notification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void Poll() override;

private:
    void HandOverToScheduler();
    void Show(const Notification& notification);

    std::unique_ptr<NotificationPopups> _popups;
    std::unique_ptr<ReminderScheduler> _scheduler;
    std::vector<Notification> _pending;
    bool _popupsWork = true;
};

}  // namespace hopline::platform
