/*
 * Notifications wait in one pending list until Poll finds them due and pops them up, or until the
 * destructor passes the rest to the scheduler. Nothing appears during play unless Poll keeps being
 * called, and one failed popup turns popups off for the rest of this object's life.
 */
#include "platform/services/DesktopNotifications.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/services/SystemClock.h"

namespace hopline::platform {

DesktopNotifications::DesktopNotifications(std::unique_ptr<NotificationPopups> popups,
                                           std::unique_ptr<ReminderScheduler> scheduler)
    : _popups(std::move(popups)), _scheduler(std::move(scheduler)) {}

DesktopNotifications::~DesktopNotifications() { HandOverToScheduler(); }

void DesktopNotifications::Schedule(const Notification& notification) { _pending.push_back(notification); }

void DesktopNotifications::CancelAllScheduled() {
    _pending.clear();
    // The scheduler may still hold reminders an earlier run left behind, so clearing the list
    // alone would not stop them.
    if (_scheduler->Available()) _scheduler->CancelAll();
}

void DesktopNotifications::CancelAllDisplayed() { _popups->CloseAll(); }

void DesktopNotifications::Poll() {
    if (_pending.empty()) return;
    const DateTime now = SystemClock::Now();
    // Those still to come move to the front and the due ones to the back, each group in its order;
    // a fireTime equal to now counts as due.
    const auto due = std::stable_partition(_pending.begin(), _pending.end(),
                                           [&](const Notification& n) { return n.fireTime > now; });
    std::vector<Notification> shown(std::make_move_iterator(due), std::make_move_iterator(_pending.end()));
    // Due ones leave the list before they are shown, so one that cannot be shown is dropped rather
    // than tried again next frame.
    _pending.erase(due, _pending.end());
    for (const Notification& notification : shown) Show(notification);
}

void DesktopNotifications::Show(const Notification& notification) {
    if (!_popupsWork) return;
    if (_popups->Show(notification.title, notification.text)) return;
    // Without a notification daemon there is nobody to show them to; one warning says so.
    _popupsWork = false;
    Log::Warning("no desktop notification service answered; notifications are not shown");
}

void DesktopNotifications::HandOverToScheduler() {
    if (_pending.empty()) return;
    if (!_scheduler->Available()) {
        Log::Warning(
            "the desktop has no user scheduler (systemd-run --user); the daily reward reminder is not kept "
            "after the game closes");
        return;
    }
    const DateTime now = SystemClock::Now();
    for (const Notification& notification : _pending) {
        // One already past due gets the shortest delay: 30 s late gives -30, raised to 1.
        const std::int64_t seconds = std::max<std::int64_t>((notification.fireTime - now).count(), 1);
        if (!_scheduler->Schedule(seconds, notification.title, notification.text)) {
            Log::Warning("the desktop's user scheduler refused the daily reward reminder");
            return;
        }
    }
}

}  // namespace hopline::platform
