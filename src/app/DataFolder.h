#pragma once
#include <filesystem>

namespace hopline {

// Where the shipped game data (courses, texts, tuning, records) is read from: $HOPLINE_DATA when set, else the
// installed data beside the program (../share/hopline), else the data folder of the source tree the game was built
// from, else data/ under the working directory.
std::filesystem::path GameDataFolder();

}  // namespace hopline
