#pragma once

namespace hopline {

struct Options;

// Plays the replay file the command line names, without a window (printing the race's report and whether it ran
// as recorded) or in one. A replay that cannot be read or belongs to another version or course exits 2; a
// replay that ran but not as recorded exits 1.
int RunReplay(const Options& options);

}  // namespace hopline
