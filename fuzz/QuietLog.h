#pragma once
#include "platform/scene/Log.h"

namespace hopline::fuzz {

// Keeps the parsers' warnings off the console (they are still formatted, so their code runs) once per process.
inline void QuietLog() {
    static const bool quiet = (platform::Log::SetConsoleEnabled(false), true);
    (void)quiet;
}

}  // namespace hopline::fuzz
