#pragma once
#include <cstdint>
#include <string>

namespace hopline::platform {

// The desktop's own scheduler, which shows a notification later even when the game is no longer running.
class ReminderScheduler {
public:
    virtual ~ReminderScheduler() = default;
    virtual bool Available() = 0;
    // False when the scheduler refused it.
    virtual bool Schedule(std::int64_t secondsFromNow, const std::string& title, const std::string& text) = 0;
    // Every reminder the game has left with the scheduler, from this run or an earlier one.
    virtual void CancelAll() = 0;
};

}  // namespace hopline::platform
