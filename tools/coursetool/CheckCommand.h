#pragma once
#include <filesystem>
#include <vector>

namespace hopline {

// `hopline-course check`: loads each file as the game does and checks it; prints one line per problem (or one JSON
// object per file) and answers the exit code, 1 when any file has a problem.
int RunCheckCommand(const std::vector<std::filesystem::path>& files, bool json);

}  // namespace hopline
