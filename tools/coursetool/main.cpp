/*
 * Turns the command line into one call of the check, plot or race command. Settings for the whole
 * process come first, then each subcommand binds its options to local variables, which the parse
 * fills. The subcommand that was parsed picks the function to run, and its result becomes the exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CheckCommand.h"
#include "PlotCommand.h"
#include "RaceCommand.h"
#include "platform/scene/Log.h"
#include "presentation/RacerClips.h"

// hopline-course: the course author's tool. It checks course files, draws them and races on them.
int main(int argc, char** argv) {
    // The tool's output is its report: the game's own log lines stay below it unless they are errors.
    hopline::platform::Log::LockLevel(hopline::platform::LogLevel::Error);
    // Its races are never heard, so they need no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    hopline::RacerClips::Register();
    CLI::App app{"hopline-course: check, draw and race Hopline course files"};
    // Exactly one subcommand is required, so the parse itself turns away a call without one.
    app.require_subcommand(1);
    // The three subcommands can share this flag because only one of them runs.
    bool json = false;

    std::vector<std::filesystem::path> checkFiles;
    CLI::App* check = app.add_subcommand("check", "check course files; one line per problem, exit 1 on any");
    check->add_option("FILE", checkFiles, "course files")->required();
    check->add_flag("--json", json, "one JSON object per file");

    std::filesystem::path plotFile, plotOutput;
    CLI::App* plot =
        app.add_subcommand("plot", "draw a course from the side with its simulated flights, as SVG or PNG");
    plot->add_option("FILE", plotFile, "course file")->required();
    plot->add_option("-o,--output", plotOutput, "the picture to write: OUT.svg or OUT.png")->required();
    plot->add_flag("--json", json, "report as JSON");

    std::filesystem::path raceFile;
    std::vector<int> aiLevels{30, 60, 100};
    int seeds = 1;
    int racers = 6;
    CLI::App* race = app.add_subcommand("race", "headless fixed-lap races on one course file, per AI level");
    race->add_option("FILE", raceFile, "course file")->required();
    // The delimiter splits "30,60" into two values, and the range check applies to each. Values
    // given here replace the default levels.
    race->add_option("--ai-levels", aiLevels, "AI levels, e.g. 30,60,100")->delimiter(',')->check(CLI::Range(10, 100));
    race->add_option("--seeds", seeds, "races per AI level, seeds 1 to N")->check(CLI::Range(1, 1000));
    race->add_option("--racers", racers, "racers per race, the bot-driven player included")->check(CLI::Range(1, 64));
    race->add_flag("--json", json, "one JSON object per AI level");

    // On a parse error or a request for help, this macro prints the message and returns from main,
    // so nothing below it runs.
    CLI11_PARSE(app, argc, argv);
    if (check->parsed()) return hopline::RunCheckCommand(checkFiles, json);
    if (plot->parsed()) return hopline::RunPlotCommand(plotFile, plotOutput, json);
    if (race->parsed()) return hopline::RunRaceCommand(raceFile, aiLevels, seeds, racers, json);
    return 2;
}
