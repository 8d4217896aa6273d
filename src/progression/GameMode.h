#pragma once

namespace hopline {

// The two kinds of race: the last racer of each lap drops out, or a fixed number of laps ranked at the line.
enum class GameMode { battleRoyale = 0, fixedLap = 1 };

// The mode's name as the log lines print it.
const char* GameModeName(GameMode mode);

}  // namespace hopline
