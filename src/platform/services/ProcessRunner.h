#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hopline::platform {

// Runs a helper program from an argument vector, never through a shell, so no text it is given is ever read as
// a command. Its output is discarded.
class ProcessRunner {
public:
    // The program's file in a $PATH folder, if there is one that may be run.
    static std::optional<std::filesystem::path> FindOnPath(const std::string& name);
    // Starts `program` with `arguments` (argv[0] excluded), waits for it and answers its exit status; nothing when
    // it could not be started or did not exit normally.
    static std::optional<int> Run(const std::filesystem::path& program, const std::vector<std::string>& arguments);
};

}  // namespace hopline::platform
