/*
 * Leaves reminders with the user's systemd as transient timers that run notify-send when they
 * elapse. Every operation first goes through Found, which looks for the needed tools once and
 * remembers the answer. Scheduling and canceling share only the unit name prefix, so no list of
 * timers is kept here.
 */
#include "platform/services/SystemdUserTimers.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/services/ProcessRunner.h"

namespace hopline::platform {

const std::optional<SystemdUserTimers::Tools>& SystemdUserTimers::Found() {
    if (_looked) return _tools;
    // Set before the search, so a failed one is remembered too and the programs are not looked for
    // again by this object.
    _looked = true;
    auto systemdRun = ProcessRunner::FindOnPath("systemd-run");
    auto systemctl = ProcessRunner::FindOnPath("systemctl");
    auto notifySend = ProcessRunner::FindOnPath("notify-send");
    if (!systemdRun || !systemctl || !notifySend) return _tools;
    // The programs alone are not enough: the user's own service manager must answer.
    if (ProcessRunner::Run(*systemctl, {"--user", "show-environment"}) != 0) return _tools;
    _tools = Tools{*systemdRun, *systemctl, *notifySend};
    return _tools;
}

bool SystemdUserTimers::Available() { return Found().has_value(); }

bool SystemdUserTimers::Schedule(std::int64_t secondsFromNow, const std::string& title, const std::string& text) {
    const auto& tools = Found();
    if (!tools) return false;
    // The process id and a count keep the names of one run apart from those of any other.
    const std::string unit = UnitPrefix + std::to_string(getpid()) + "-" + std::to_string(++_scheduled);
    // The first "--" ends systemd-run's own options and the second ends notify-send's, so a title
    // such as "-5 lives" is taken as text. AccuracySec narrows systemd's default one-minute window
    // for firing.
    const std::vector<std::string> arguments = {"--user",
                                                "--collect",
                                                "--quiet",
                                                "--unit=" + unit,
                                                "--on-active=" + std::to_string(secondsFromNow) + "s",
                                                "--timer-property=AccuracySec=1s",
                                                "--",
                                                tools->notifySend.string(),
                                                "--app-name=Hopline",
                                                "--icon=applications-games",
                                                "--urgency=normal",
                                                "--",
                                                title,
                                                text};
    const std::optional<int> status = ProcessRunner::Run(tools->systemdRun, arguments);
    return status && *status == 0;
}

void SystemdUserTimers::CancelAll() {
    const auto& tools = Found();
    if (!tools) return;
    // No shell expands the star; systemctl matches it against loaded units. The pattern leaves out
    // the process id, so timers from earlier runs are stopped as well.
    ProcessRunner::Run(tools->systemctl, {"--user", "--quiet", "stop", std::string(UnitPrefix) + "*.timer"});
}

}  // namespace hopline::platform
