#pragma once
#include <filesystem>

namespace hopline {

// `hopline-course plot`: draws a course file from the side with its simulated flights into an SVG file. Exit 0, 1 when
// the course does not load or the picture cannot be written.
int RunPlotCommand(const std::filesystem::path& file, const std::filesystem::path& output, bool json);

}  // namespace hopline
