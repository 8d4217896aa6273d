#pragma once

namespace hopline::platform {

// How much the engine log says, from everything (Trace) to nothing (Off).
enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Off = 5 };

}  // namespace hopline::platform
