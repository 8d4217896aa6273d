#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "CheckCommand.h"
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

    CLI11_PARSE(app, argc, argv);
    if (check->parsed()) return hopline::RunCheckCommand(checkFiles, json);
    return 2;
}
