#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace hopline {

// What the command line asked for.
struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    int frames = 0;  // 0: run until the window closes
    bool showVersion = false;
};

// Parses argv; on --help, --version or a bad argument it prints and gives the exit code to leave with.
struct ParsedOptions {
    Options options;
    std::optional<int> exitCode;
};
ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace hopline
