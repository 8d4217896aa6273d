#pragma once
#include <functional>

#include "platform/services/DateTime.h"

namespace hopline::platform {

// The device's local date and time: the one door to the wall clock. Tests set their own "now"; a new scene
// goes back to the real clock. Main thread only.
class SystemClock {
public:
    static DateTime Now();
    static void SetOverride(std::function<DateTime()> now);
    static void ClearOverride();
};

}  // namespace hopline::platform
