/*
 * Drives the notification service with a fake popup display, a fake scheduler and a clock the test
 * moves by hand. While the service lives, Poll shows what has come due; when it is destroyed,
 * whatever is still pending goes to the scheduler. Both fakes write into one Record, which the
 * tests then compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/DesktopNotifications.h"
#include "platform/services/SystemClock.h"
#include "support/LogCapture.h"

namespace hopline::platform {
namespace {

// Belongs to the fixture and not to the fakes, because the service owns those and destroys them.
// The tests can so still read it after resetting the service.
struct Record {
    std::vector<std::string> shown;
    int closes = 0;
    std::vector<std::string> scheduled;
    int cancels = 0;
};

class FakePopups : public NotificationPopups {
public:
    FakePopups(Record& record, bool works) : _record(record), _works(works) {}
    bool Show(const std::string& title, const std::string&) override {
        // A display that does not work records nothing and answers false, as if no notification
        // service were running.
        if (_works) _record.shown.push_back(title);
        return _works;
    }
    void CloseAll() override { ++_record.closes; }

private:
    Record& _record;
    bool _works;
};

class FakeScheduler : public ReminderScheduler {
public:
    FakeScheduler(Record& record, bool available) : _record(record), _available(available) {}
    bool Available() override { return _available; }
    bool Schedule(std::int64_t seconds, const std::string& title, const std::string&) override {
        // Title and delay go into one string, so a single comparison checks both.
        _record.scheduled.push_back(title + " in " + std::to_string(seconds));
        return true;
    }
    void CancelAll() override { ++_record.cancels; }

private:
    Record& _record;
    bool _available;
};

class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reads the member at every call, so assigning to now moves the clock the service sees.
        SystemClock::SetOverride([this] { return now; });
    }
    // The override points into this fixture and must not outlive it.
    void TearDown() override { SystemClock::ClearOverride(); }

    std::unique_ptr<DesktopNotifications> Make(bool popupsWork = true, bool scheduler = true) {
        return std::make_unique<DesktopNotifications>(std::make_unique<FakePopups>(record, popupsWork),
                                                      std::make_unique<FakeScheduler>(record, scheduler));
    }
    Notification In(std::int64_t seconds, std::string title) {
        return {std::move(title), "", now.AddSeconds(seconds), "icon_0", "channel_id"};
    }

    DateTime now = *DateTime::FromParts(2026, 7, 1, 20, 0, 0);
    Record record;
};

TEST_F(DesktopNotificationsTest, ADueNotificationIsShownOnceWhileTheGameRuns) {
    auto service = Make();
    service->Schedule(In(60, "soon"));
    service->Schedule(In(3600, "later"));
    service->Poll();
    EXPECT_TRUE(record.shown.empty());
    // Exactly 60 seconds on, the first notification is due: the due moment itself counts. The
    // second Poll below must not show it again.
    now = now.AddSeconds(60);
    service->Poll();
    service->Poll();
    EXPECT_EQ(record.shown, std::vector<std::string>{"soon"});
    // Destroying the service hands over the rest. One minute of the hour has passed, so 3600 - 60
    // = 3540 seconds remain.
    service.reset();
    EXPECT_EQ(record.scheduled, std::vector<std::string>{"later in 3540"}) << "the rest waits for the desktop";
}

TEST_F(DesktopNotificationsTest, CancellingLeavesNothingForLaterAndClosesWhatIsShown) {
    auto service = Make();
    service->Schedule(In(3600, "later"));
    service->CancelAllScheduled();
    service->CancelAllDisplayed();
    EXPECT_EQ(record.cancels, 1);
    EXPECT_EQ(record.closes, 1);
    // The handover at destruction finds nothing pending, since the cancelled notification was
    // dropped from the service as well.
    service.reset();
    EXPECT_TRUE(record.scheduled.empty());
}

TEST_F(DesktopNotificationsTest, WithoutADaemonOrASchedulerItSaysSoOnceAndGoesOn) {
    test::LogCapture log;
    auto service = Make(false, false);
    // A delay of 0 makes both due at the first Poll, so the popup display fails twice for one
    // message.
    service->Schedule(In(0, "a"));
    service->Schedule(In(0, "b"));
    service->Poll();
    service->Schedule(In(3600, "c"));
    service->Schedule(In(7200, "d"));
    service->CancelAllScheduled();
    // Added after the cancel, so it is still pending at the reset and the destructor too meets the
    // unavailable scheduler.
    service->Schedule(In(3600, "e"));
    service.reset();
    EXPECT_EQ(log.Count({"no desktop notification service"}), 1);
    EXPECT_EQ(log.Count({"no user scheduler"}), 1);
    EXPECT_EQ(record.cancels, 0);
    EXPECT_TRUE(record.scheduled.empty());
}

}  // namespace
}  // namespace hopline::platform
