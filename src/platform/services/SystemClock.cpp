#include "platform/services/SystemClock.h"

namespace hopline::platform {

DateTime SystemClock::Now() { return {}; }
void SystemClock::SetOverride(std::function<DateTime()>) {}
void SystemClock::ClearOverride() {}

}  // namespace hopline::platform
