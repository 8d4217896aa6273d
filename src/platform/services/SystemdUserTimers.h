#pragma once
#include <filesystem>
#include <optional>

#include "platform/services/ReminderScheduler.h"

namespace hopline::platform {

// Reminders as transient timers of the user's systemd session: each runs notify-send once at its time, whether
// or not the game is running. Every unit is named "hopline-reminder-...", so cancelling stops them all. It is
// there only when systemd-run, systemctl and notify-send are on $PATH and the user's service manager answers.
class SystemdUserTimers : public ReminderScheduler {
public:
    static constexpr const char* UnitPrefix = "hopline-reminder-";

    bool Available() override;
    bool Schedule(std::int64_t secondsFromNow, const std::string& title, const std::string& text) override;
    void CancelAll() override;

private:
    struct Tools {
        std::filesystem::path systemdRun;
        std::filesystem::path systemctl;
        std::filesystem::path notifySend;
    };
    const std::optional<Tools>& Found();

    bool _looked = false;
    std::optional<Tools> _tools;
    int _scheduled = 0;
};

}  // namespace hopline::platform
