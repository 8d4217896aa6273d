/*
 * Lets tests read and seed scheduled notifications directly, in the order they were scheduled.
 */
#pragma once
#include <vector>

#include "platform/services/NotificationService.h"

namespace hopline::test {

// Keeps scheduled notifications in a list; nothing reaches the desktop.
class FakeNotificationService : public platform::NotificationService {
public:
    void RegisterChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const platform::Notification& notification) override { pending.push_back(notification); }
    void CancelAllScheduled() override { pending.clear(); }
    // Nothing is ever displayed here, so the calls are counted instead; that shows when the
    // controller cleared the screen.
    void CancelAllDisplayed() override { ++displayedCancels; }
    void Poll() override {}

    std::vector<platform::NotificationChannel> channels;
    // Repeated schedules are kept side by side, without merging duplicates.
    std::vector<platform::Notification> pending;
    int displayedCancels = 0;
};

}  // namespace hopline::test
