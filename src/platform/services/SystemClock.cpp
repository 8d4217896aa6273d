/*
 * Answers the current local time, either from a replaceable function or from the system clock. The
 * replacement sits in one static slot, which registers its reset with StaticState when first used.
 */
#include "platform/services/SystemClock.h"

#include <time.h>

#include <chrono>

#include "platform/scene/StaticState.h"

namespace hopline::platform {
namespace {

struct OverrideSlot {
    OverrideSlot() {
        StaticState::Register(this, [this] { now = nullptr; });
    }
    std::function<DateTime()> now;
};

OverrideSlot& Slot() {
    static OverrideSlot slot;
    return slot;
}

DateTime WallClockNow() {
    std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 125 and 0 become year 2025, month 1.
    localtime_r(&seconds, &local);
    // A leap second (60) is read as the last second of its minute.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec > 59 ? 59 : local.tm_sec)
        .value_or(DateTime::MinValue());
}

}  // namespace

DateTime SystemClock::Now() {
    OverrideSlot& slot = Slot();
    return slot.now ? slot.now() : WallClockNow();
}

// Passing an empty function has the same effect as ClearOverride.
void SystemClock::SetOverride(std::function<DateTime()> now) { Slot().now = std::move(now); }

void SystemClock::ClearOverride() { Slot().now = nullptr; }

}  // namespace hopline::platform
