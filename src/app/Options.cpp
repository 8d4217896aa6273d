#include "app/Options.h"

// CLI11 is heavy to compile, so it lives in this one file.
#include <CLI/CLI.hpp>

namespace hopline {

ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    CLI::App app{"Hopline: a side-view obstacle-course racing game.", "hopline"};
    app.set_version_flag("--version", std::string("hopline ") + HOPLINE_VERSION);
    std::string dataDir;
    std::uint64_t seed = 0;
    app.add_option("--data-dir", dataDir, "Where player data is kept (default $XDG_DATA_HOME/hopline)");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator (default: from the clock)");
    app.add_flag("--headless", o.headless, "Run without a window, on fixed 1/60 s frames");
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        parsed.exitCode = app.exit(e);
        return parsed;
    }
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (*seedOption) o.seed = seed;
    return parsed;
}

}  // namespace hopline
