#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "CheckCommand.h"
#include "PlotCommand.h"
#include "platform/scene/Log.h"

// hopline-course: the course author's tool. It checks course files, draws them and races on them.
int main(int argc, char** argv) {
    hopline::platform::Log::SetLevel(hopline::platform::LogLevel::Error);
    CLI::App app{"hopline-course: check, draw and race Hopline course files"};
    app.require_subcommand(1);
    bool json = false;
    app.add_flag("--json", json, "print JSON instead of text");

    std::vector<std::filesystem::path> checkFiles;
    CLI::App* check = app.add_subcommand("check", "check course files; one line per problem, exit 1 on any");
    check->add_option("FILE", checkFiles, "course files")->required();
    check->add_flag("--json", json, "one JSON object per file");

    std::filesystem::path plotFile, plotOutput;
    CLI::App* plot = app.add_subcommand("plot", "draw a course from the side with its simulated flights, as SVG");
    plot->add_option("FILE", plotFile, "course file")->required();
    plot->add_option("-o,--output", plotOutput, "the SVG file to write")->required();
    plot->add_flag("--json", json, "report as JSON");

    CLI11_PARSE(app, argc, argv);
    if (check->parsed()) return hopline::RunCheckCommand(checkFiles, json);
    if (plot->parsed()) return hopline::RunPlotCommand(plotFile, plotOutput, json);
    return 2;
}
