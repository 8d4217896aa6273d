#pragma once
#include <filesystem>
#include <vector>

namespace hopline {

// `hopline-course race`: fixed-lap races without a window on one course file alone, `seeds` races per AI level;
// prints per level how many racers finished, their median and worst lap time, and where the others were left
// standing with the element nearest. Exit 0, 1 when the course does not load or a race cannot be run.
int RunRaceCommand(const std::filesystem::path& file, const std::vector<int>& aiLevels, int seeds, int racers,
                   bool json);

}  // namespace hopline
