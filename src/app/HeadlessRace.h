#pragma once

namespace hopline {

struct Options;

// Runs the races the command line asked for without a window, as fast as the machine allows, and prints each result.
int RunHeadlessRaces(const Options& options);

}  // namespace hopline
